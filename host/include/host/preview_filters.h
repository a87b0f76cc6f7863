// SPDX-License-Identifier: GPL-2.0-or-later
// The host's own preview filters, as the host registers them under
// HostFilterWmf and HostFilterTiff: for hosts that wrap or re-register them.
#pragma once

#include <memory>

#include "host/host_api.h"
#include "host/host_filter.h"
#include "host/picture_store.h"

// Placeable metafiles: the info answer gives the size in screen pixels,
// also as frameRect right and bottom; the import draws the picture.
HOST_API std::unique_ptr<HostFilter> NewWmfFilter(PictureStore& pictures);
// TIFF through libtiff: size, depth, resolution and palette; the import
// reads the picture at its own size.
HOST_API std::unique_ptr<HostFilter> NewTiffFilter(PictureStore& pictures);

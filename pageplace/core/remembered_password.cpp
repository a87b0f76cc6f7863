/*
 * Keeps one password in a fixed buffer that is wiped before each replacement.
 */
#include "remembered_password.h"

#include <string.h>

namespace {

char rememberedPassword[kMaxPasswordLength + 1];

}  // namespace

bool RememberPassword(const char* text) {
  ForgetPassword();
  if (!text) return true;
  // Reads at most 128 bytes, enough to recognise a text that is too long.
  size_t length = strnlen(text, kMaxPasswordLength + 1);
  if (length > kMaxPasswordLength) return false;
  // The wipe above already supplies the terminating zero.
  memcpy(rememberedPassword, text, length);
  return true;
}

void ForgetPassword() { explicit_bzero(rememberedPassword, sizeof rememberedPassword); }

const char* RememberedPassword() { return rememberedPassword; }

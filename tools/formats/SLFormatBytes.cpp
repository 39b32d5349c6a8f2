#include "SLFormatBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool SLWriteBytesToFile(const std::vector<unsigned char>& bytes, const std::string& path,
                        std::string& error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0) ok = false;
  if (!ok) error = "cannot write " + path + ": " + std::strerror(errno);
  return ok;
}

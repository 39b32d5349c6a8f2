/*
 * Maps a named bundle resource and publishes its bytes only once it is both mapped and verified.
 * The fields are cleared first, so after a failure Has rejects every non-empty range.
 */
#include "SLModelFile.h"

#include "ObString.h"
#include "SLResources.h"

bool SLModelFile::Open(const char* name, uint32_t format, std::string& error) {
  fBytes = nullptr;
  fSize = 0;
  ObBundle bundle = SLGetTolvaneBundle();
  if (!bundle) {
    error = std::string(name) + "Eng: no resource folder";
    return false;
  }
  ObString string = ObStringCreateWithCString(name);
  ObURL url = CopyLocalizedResourceURL(bundle, string, nullptr);
  ObRelease(string);
  if (!url) {
    error = std::string(name) + "Eng: not found";
    return false;
  }
  const bool mapped = fMapping.MapResource(url, format);
  // Released before the result is tested, so that both outcomes free it.
  ObRelease(url);
  if (!mapped || fMapping.Unverified()) {
    error = mapped ? fMapping.ResourceName() + ": no checksum trailer" : fMapping.Problem();
    return false;
  }
  fBytes = static_cast<const unsigned char*>(fMapping.fMappedFile);
  fSize = fMapping.MappedLength();
  return true;
}

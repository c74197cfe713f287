// Reading a drawing file: every size and the magic checked before a field is taken.
#include "interpreter/drawing_file_reader.h"

#include <cstdio>
#include <memory>

#include "interpreter/drawing_file_format.h"

namespace glb {

namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

bool KnownType(std::uint8_t type) {
  return type == kPrimLine || type == kPrimCircle || type == kPrimArc;
}

}  // namespace

std::optional<DrawingFile> ParseDrawingFile(std::string_view bytes, std::string* error) {
  static_assert(gdf::kLayerCount == std::tuple_size_v<decltype(DrawingFile::layers)>);
  if (bytes.size() < gdf::kMagic.size() || bytes.substr(0, gdf::kMagic.size()) != gdf::kMagic) {
    SetError(error,
             "not a drawing file: it does not begin with \"" + std::string(gdf::kMagic) + "\"");
    return std::nullopt;
  }
  if (bytes.size() < gdf::kRecordsOffset) {
    SetError(error, "truncated drawing file: " + std::to_string(bytes.size()) +
                        " bytes, the header and layer table need " +
                        std::to_string(gdf::kRecordsOffset));
    return std::nullopt;
  }
  const std::size_t recordBytes = bytes.size() - gdf::kRecordsOffset;
  if (recordBytes % gdf::kRecordSize != 0) {
    const std::size_t whole = recordBytes / gdf::kRecordSize;
    SetError(error, "truncated drawing file: " + std::to_string(recordBytes % gdf::kRecordSize) +
                        " bytes of a partial entity record at byte " +
                        std::to_string(gdf::kRecordsOffset + whole * gdf::kRecordSize) +
                        " (records are " + std::to_string(gdf::kRecordSize) + " bytes from byte " +
                        std::to_string(gdf::kRecordsOffset) + ")");
    return std::nullopt;
  }

  const char* data = bytes.data();
  DrawingFile file;
  DrawingFileHeader& h = file.header;
  h.version = gdf::GetDouble(data + gdf::kVersionOffset);
  h.unit = gdf::GetDouble(data + gdf::kUnitOffset);
  h.firstX0 = gdf::GetDouble(data + gdf::kFirstX0Offset);
  h.firstY0 = gdf::GetDouble(data + gdf::kFirstY0Offset);
  h.minX = gdf::GetDouble(data + gdf::kMinXOffset);
  h.minY = gdf::GetDouble(data + gdf::kMinYOffset);
  h.maxX = gdf::GetDouble(data + gdf::kMaxXOffset);
  h.maxY = gdf::GetDouble(data + gdf::kMaxYOffset);
  h.flag = static_cast<std::uint8_t>(data[gdf::kFlagOffset]);
  h.textChars = gdf::GetInt32(data + gdf::kTextCharsOffset);
  h.entityCount = gdf::GetInt32(data + gdf::kEntityCountOffset);
  for (std::size_t i = 0; i < gdf::kLayerCount; ++i) {
    file.layers[i].colour = static_cast<std::uint8_t>(data[gdf::kLayerTableOffset + 2 * i]);
    file.layers[i].lineType = static_cast<std::uint8_t>(data[gdf::kLayerTableOffset + 2 * i + 1]);
  }

  const std::size_t count = recordBytes / gdf::kRecordSize;
  file.entities.resize(count);
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t at = gdf::kRecordsOffset + n * gdf::kRecordSize;
    const char* record = data + at;
    PrimRecord& e = file.entities[n];
    e.type = static_cast<std::uint8_t>(record[gdf::kRecordTypeOffset]);
    if (!KnownType(e.type)) {
      SetError(error, "malformed drawing file: entity record " + std::to_string(n) + " at byte " +
                          std::to_string(at) + " has type " + std::to_string(e.type) +
                          ", expected 1 (line), 4 (circle) or 5 (arc)");
      return std::nullopt;
    }
    e.reserved = gdf::GetInt32(record + gdf::kRecordReservedOffset);
    e.layer = static_cast<std::uint8_t>(record[gdf::kRecordLayerOffset]);
    for (std::size_t i = 0; i < gdf::kRecordValueCount; ++i)
      e.v[i] = gdf::GetDouble(record + gdf::kRecordValuesOffset + 8 * i);
  }
  return file;
}

std::optional<DrawingFile> ReadDrawingFile(const std::string& nativePath, std::string* error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> fp(std::fopen(nativePath.c_str(), "rb"),
                                                     &std::fclose);
  if (!fp) {
    SetError(error, "cannot open '" + nativePath + "'");
    return std::nullopt;
  }
  std::string bytes;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, fp.get())) > 0)
    bytes.append(chunk, n);
  if (std::ferror(fp.get())) {
    SetError(error, "cannot read '" + nativePath + "'");
    return std::nullopt;
  }
  std::string parseError;
  auto file = ParseDrawingFile(bytes, &parseError);
  if (!file) SetError(error, nativePath + ": " + parseError);
  return file;
}

}  // namespace glb

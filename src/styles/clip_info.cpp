/*
 * Finds a clip's information in two steps, clip id to record key to record, through hash indexes
 * over two tables.
 */
#include "styles/clip_info.h"

#include <unordered_map>

namespace velzora::styles {

const ClipInfoRecord* findClipInfoRecord(std::string_view key) {
  // Built once, on the first call, and holds pointers to the records, not copies. Of duplicate
  // keys, the last wins.
  static const auto records = [] {
    std::unordered_map<std::string_view, const ClipInfoRecord*> index;
    for (const ClipInfoRecord& record : kClipInfoRecords) index[record.key] = &record;
    return index;
  }();
  const auto found = records.find(key);
  return found == records.end() ? nullptr : found->second;
}

const ClipInfoRecord* findClipInfo(std::string_view clipId) {
  static const auto shown = [] {
    std::unordered_map<std::string_view, const ClipInfoRecord*> index;
    // An unknown record key stores null, so that clip reads as not found.
    for (const ClipInfoLookup& entry : kClipInfoLookup) index[entry.clipId] = findClipInfoRecord(entry.record);
    return index;
  }();
  const auto found = shown.find(clipId);
  return found == shown.end() ? nullptr : found->second;
}

}  // namespace velzora::styles

#pragma once

#include "devservice/Entry.h"
#include "devservice/api/Call.h"
#include "devservice/http/Response.h"

#include <nlohmann/json_fwd.hpp>

/// Listing and changing the cloud tree.
namespace DevService::Api {

/// An entry as every reply shows it.
nlohmann::json Describe(const Entry& entry);

Response FileList(const Call& call);
Response FolderList(const Call& call);
Response CreateFolder(const Call& call);
/// Renaming is moving, too.
Response Move(const Call& call);
Response Delete(const Call& call);
Response FileMeta(const Call& call);
/// A picture serves as its own thumbnail.
Response Thumbnail(const Call& call);

} // namespace DevService::Api

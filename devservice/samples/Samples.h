#pragma once

namespace DevService {

class CloudFiles;

/// Gives a new account a few folders and files to look at.
void PutSampleFiles(CloudFiles& files);

} // namespace DevService

/*
 * Serves a small fixed set of pages, found by comparing the request's target with a table.
 * Anything that is not in the table is answered as not found.
 */
#include "devservice/api/WebPages.h"

namespace DevService::Api {
namespace {

struct Page
{
    // The whole target, query included, so "/" and "/?getpass_index" are different pages.
    std::string_view target;
    const char* title;
    const char* text;
};

constexpr Page PAGES[] = {
    {"/", "KelpaNuve local service", "It is running. Start KelpaNuve with the deployment.json of its data folder."},
    {"/?getpass_index", "Forgotten password", "The local service prints its accounts and password when it starts."},
    {"/v2/?reg", "Create an account", "The local service takes no new users. Use an account it prints when it starts."},
    {"/disk/recyclebin", "Recycle bin", "The local service deletes files for good, so this bin is always empty."},
    {"/feedback", "Feedback", "A real service would show its feedback form here."},
    {"/agreement", "Privacy agreement", "All that you give the local service stays in its data folder."},
};

} // namespace

// The comparison is exact: "/feedback" finds its page, while "/feedback?a=1" does not.
Response WebPage(const Call& call)
{
    for (const Page& page : PAGES) {
        if (page.target == call.request.target)
            return Response::Page(page.title, page.text);
    }
    return Response::NotFound();
}

} // namespace DevService::Api

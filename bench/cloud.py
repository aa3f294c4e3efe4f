"""The demo account's cloud as curl sees it: the references' side of a transfer."""

import json
import os
import urllib.parse
import urllib.request


class Cloud:
    def __init__(self, deployment, cookie):
        self.root = deployment["qovServerRoot"]
        self.app_id = deployment["qovAppId"]
        self.cookie = f"VTRAX={cookie}"

    def download_command(self, path, target):
        return ["curl", "--output", target, *self._storage_request("file", method="download", path=path)]

    def block_command(self, upload_id, blocks):
        """One curl that posts the block files in turn, over one connection."""
        command = ["curl"]
        for index, block in enumerate(blocks):
            offset = index * os.path.getsize(blocks[0])
            command += ["--next"] if index else []
            command += ["--header", "Expect:", "--form", f"file=@{block}"]
            command += self._storage_request("superfile2", method="upload", uploadid=upload_id, partseq=index,
                                             partoffset=offset)
        return command

    def precreate(self, plan):
        return self._post("api/precreate", plan)["uploadid"]

    def commit(self, plan, upload_id):
        """The service refuses unless every block arrived with the MD5 that the plan names."""
        self._post("api/create", plan | {"uploadid": upload_id})

    def delete(self, path):
        self._post("api/filemanager?opera=delete", {"filelist": json.dumps([path])})

    def _storage_request(self, name, **query):
        address = f"{self.root}rest/2.0/qov/{name}?{urllib.parse.urlencode(query | {'app_id': self.app_id})}"
        return ["--silent", "--show-error", "--fail", "--cookie", self.cookie, address]

    def _post(self, address, form):
        request = urllib.request.Request(self.root + address, urllib.parse.urlencode(form).encode(),
                                         {"Cookie": self.cookie})
        with urllib.request.urlopen(request) as response:
            reply = json.load(response)
        if reply["errno"] != 0:
            raise RuntimeError(f"The service answered {address} with {reply['errno']}.")
        return reply

"""From the first sign-in to the sign-out, with a crash on the way. Usage: user_story.py BUILD_FOLDER"""

import random
import sys
from pathlib import Path

import steps
from driver.desktop import test_desktop
from driver.waiting import expect, wait_for
from steps import BUTTON, PASSWORD_BOX, ROW

MIB = 1024 * 1024
NOTES = random.Random(1).randbytes(300_001)
FILM = random.Random(2).randbytes(32 * MIB + 1)
DOWNLOAD_RATE_KIB = 2048
# The program stores its progress every 2 MiB. At the rate above, the rest of the film leaves ample time for the kill.
KILL_AFTER = 6 * MIB


class Story:
    def __init__(self, desktop):
        self.desktop = desktop
        self.service = desktop.start_service("--download-rate", str(DOWNLOAD_RATE_KIB))
        self.program = desktop.start_program()
        self.outbox = desktop.home / "outbox"
        self.inbox = desktop.home / "inbox"
        self.outbox.mkdir()
        self.inbox.mkdir()

    def sign_in(self):
        password = self.service.announced("Password")
        expect(not self.program.screen.find(BUTTON, "Sign in").is_enabled(), "the button to be disabled at first")
        steps.enter_credentials(self.program, self.service.announced("Account"), password)
        box = self.program.screen.find(PASSWORD_BOX, "Password")
        wait_for(lambda: box.text() == "•" * len(password), "a screen reader to get dots for the password")
        self.program.press("Return")
        steps.file_list(self.program).find(ROW, "Welcome.txt")
        wait_for(lambda: self.desktop.keyring_entries() == 1, "the account to be saved in the keyring")

    def create_a_folder(self):
        steps.create_folder(self.program, "Holiday")
        expect(self.service.holds("/Holiday"), "the folder in the cloud")

    def upload_two_files(self):
        (self.outbox / "draft.bin").write_bytes(NOTES)
        (self.outbox / "film.bin").write_bytes(FILM)
        steps.upload(self.program, self.outbox, ["draft.bin", "film.bin"])
        steps.answer(self.program, "Keep KelpaNuve open", "OK")

        steps.show_transfers(self.program, "Uploads")
        self.program.screen.find("heading", "Uploaded (2)")
        expect(not self.program.screen.shows(BUTTON, "New folder"), "the hidden page to be hidden from screen readers")
        expect(self.service.content_file("/film.bin").read_bytes() == FILM, "the film's bytes in the cloud")
        steps.show_files(self.program)

    def rename_and_move(self):
        steps.rename(self.program, "draft.bin", "notes.bin")
        steps.move(self.program, "notes.bin", "Holiday")
        expect(self.service.holds("/Holiday/notes.bin"), "the file under its new name in the new folder")
        expect(not self.service.holds("/draft.bin") and not self.service.holds("/notes.bin"), "no copy left behind")

    def download_what_was_uploaded(self):
        steps.open_folder(self.program, "Holiday")
        steps.download(self.program, "notes.bin")
        steps.choose_download_folder(self.program, self.inbox)
        self.expect_download("notes.bin", NOTES)
        self.program.screen.click("link", "All files")

    def crash_during_a_download(self):
        partial = self.inbox / "film.bin.kelpanuveapp.downloading"
        steps.download(self.program, "film.bin")
        self.program.wait_for(lambda: partial.exists() and partial.stat().st_size > KILL_AFTER, "part of the film")
        self.program.kill()
        expect(partial.stat().st_size < len(FILM), "the download to be unfinished")

    def start_again_and_resume(self):
        # Only a download that goes on from what it has can still end with the right bytes.
        with self.service.content_file("/film.bin").open("r+b") as content:
            content.write(bytes(MIB))

        self.program = self.desktop.start_program()
        steps.file_list(self.program).find(ROW, "Holiday")
        steps.show_transfers(self.program, "Downloads")
        self.program.screen.find("heading", "Downloaded (2)")
        self.expect_download("film.bin", FILM)
        expect(sorted(file.name for file in self.inbox.iterdir()) == ["film.bin", "notes.bin"], "no temporary file")
        steps.show_files(self.program)

    def delete_the_folder(self):
        steps.delete(self.program, "Holiday")
        expect(not self.service.holds("/Holiday") and self.service.holds("/film.bin"), "just the folder to be gone")

    def sign_out_for_good(self):
        steps.sign_out(self.program)
        steps.wait_for_login_page(self.program)
        self.program.quit()
        expect(self.desktop.keyring_entries() == 0, "the account to be gone from the keyring")

        self.program = self.desktop.start_program()
        steps.wait_for_login_page(self.program)
        self.program.quit()

    def expect_download(self, name, content):
        self.program.wait_for((self.inbox / name).exists, f"{name} in the download folder")
        expect((self.inbox / name).read_bytes() == content, f"{name} to hold the bytes that were uploaded")


def main(build):
    with test_desktop(build, "user-story") as desktop:
        story = Story(desktop)
        story.sign_in()
        story.create_a_folder()
        story.upload_two_files()
        story.rename_and_move()
        story.download_what_was_uploaded()
        story.crash_during_a_download()
        story.start_again_and_resume()
        story.delete_the_folder()
        story.sign_out_for_good()


if __name__ == "__main__":
    main(Path(sys.argv[1]).absolute())

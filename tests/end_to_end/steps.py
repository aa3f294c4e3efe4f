"""What a user does in the program, one function a step. `program` is a driver.program.Program."""

BUTTON = "push button"
DIALOG = "dialog"
LIST = "list"
ROW = "list item"
TAB = "page tab"
TEXT_BOX = "text"
PASSWORD_BOX = "password text"

ACCOUNT = "Phone, email or user name"


def wait_for_login_page(program):
    program.screen.find(TEXT_BOX, ACCOUNT)


def enter_credentials(program, account, password):
    program.screen.fill(TEXT_BOX, ACCOUNT, account)
    program.press("Tab")
    program.screen.wait_for_focus(PASSWORD_BOX, "Password")
    program.type(password)


def file_list(program):
    return program.screen.find(LIST, "Files and folders")


def open_folder(program, name):
    file_list(program).click(ROW, name)
    program.screen.find("panel", "Current folder").find("label", name)


def create_folder(program, name):
    program.screen.click(BUTTON, "New folder")
    program.screen.find(DIALOG, "New folder").wait_for_focus(TEXT_BOX, "Folder name")
    program.type(name)
    program.press("Return")
    file_list(program).find(ROW, name)


def upload(program, folder, names):
    program.screen.click(BUTTON, "Upload")
    picker = program.screen.find(DIALOG, "Choose files to upload")
    picker.fill(TEXT_BOX, "File name:", " ".join(f'"{folder / name}"' for name in names))
    program.press("Return")


def begin_on(program, name, action):
    """Selects one entry of the open folder and presses a button of the tool bar."""
    program.screen.click(BUTTON, "Select")
    program.screen.find(BUTTON, "Done")
    file_list(program).click(ROW, name)
    program.screen.click(BUTTON, action)


def rename(program, name, new_name):
    begin_on(program, name, "Rename")
    program.screen.find(DIALOG, "Rename").wait_for_focus(TEXT_BOX, "File name")
    program.type(new_name)
    program.press("Return")
    file_list(program).find(ROW, new_name)


def move(program, name, folder):
    begin_on(program, name, "Move")
    chooser = program.screen.find(DIALOG, "Move to")
    chooser.click(ROW, folder)
    chooser.find("panel", "Current folder").find("label", folder)
    chooser.click(BUTTON, "Move here")
    file_list(program).wait_until_gone(ROW, name)


def download(program, name):
    begin_on(program, name, "Download")


def choose_download_folder(program, folder):
    program.screen.find(DIALOG, "Where should downloads go?").click(BUTTON, "Choose folder…")
    picker = program.screen.find(DIALOG, "Choose the download folder")
    picker.fill(TEXT_BOX, "Directory:", str(folder))
    program.press("Return")


def delete(program, name):
    begin_on(program, name, "Delete")
    answer(program, "Delete", "Delete")
    file_list(program).wait_until_gone(ROW, name)


def show_transfers(program, side):
    program.screen.click(TAB, "Transfers")
    program.screen.click(TAB, side)


def show_files(program):
    program.screen.activate(TAB, "Files")


def sign_out(program):
    program.screen.click(BUTTON, "Settings")
    answer(program, "Settings", "Sign out")
    answer(program, "Sign out?", "OK")


def answer(program, title, button):
    program.screen.find(DIALOG, title).click(BUTTON, button)
    program.screen.wait_until_gone(DIALOG, title)

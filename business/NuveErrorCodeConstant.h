#pragma once
// Every error number of the program, and the tests that classify one. The values are fixed by the service and by stored
// tasks.

namespace BusinessLogic::NuveErrorCodeConstant {

// The main web service's.
inline constexpr int FREE_SPACE_NOT_ENOUGH = -29;
inline constexpr int VERSION_FORBIDDEN = -25;
inline constexpr int SYSTEM_DB_ERROR = -23;
inline constexpr int SHARE_FILE_OP_FORBIDDEN = -22;
inline constexpr int ACCOUNT_ALREADY_INIT = -14;
inline constexpr int DEVICE_ALREADY_BIND = -13;
inline constexpr int DEVICE_NOT_REG = -12;
inline constexpr int PARENT_NOT_EXIST = -11;
inline constexpr int SPACE_NOT_ENOUGH = -10;
inline constexpr int FILE_NOT_EXIST = -9;
inline constexpr int FILE_ALREADY_EXIST = -8;
inline constexpr int FILE_NOPRIVILEGE = -7;
inline constexpr int COOKIE_INVALID3 = -6;
inline constexpr int COOKIE_INVALID2 = -5;
inline constexpr int COOKIE_INVALID1 = -4;
inline constexpr int ACCOUNT_INACTIVE = -3;
inline constexpr int INVALID_UID = -2;
inline constexpr int FORBIDDEN_UID = -1;
inline constexpr int SUCCESS = 0;
inline constexpr int FILE_NAME_INVALID = 4;
inline constexpr int BATCH_NOT_ALL_SUCCESS = 12;
inline constexpr int FORBIDDEN_BY_QOV = 20;
inline constexpr int SERVER_OUTAGE = 100;
inline constexpr int TAMBER_TOOMUCH_FILE = 121;
inline constexpr int RAPIDUPLOAD_FILE_NOT_EXIST = 404;
inline constexpr int CREATE_SUPERFILE_FAIL = 406;
inline constexpr int INVALID_BLOCKS_PRESENT = 412;
inline constexpr int NEW_VERSION_NOT_EXIST = 626;

// The storage service's.
inline constexpr int QOV_FILE_NETWORK_ERROR = 31021;
inline constexpr int QOV_COOKIE_INVALID = 31041;
inline constexpr int QOV_USER_NOTLOGIN = 31042;
inline constexpr int QOV_ACCOUNT_NOT_ACTIVE = 31043;
inline constexpr int QOV_USER_NOTAUTHORIZED = 31044;
inline constexpr int QOV_USER_NOTEXIST = 31045;
inline constexpr int QOV_FILE_LINK_EXPIRE = 31064;
inline constexpr int QOV_FILE_NOTEXIST = 31066;
inline constexpr int QOV_FILE_CREATE_FAIL = 31068;
inline constexpr int QOV_P2P_FID_QUERY_FAIL = 31106;
inline constexpr int QOV_P2P_FID_NOTEXIST = 31107;
inline constexpr int QOV_P2P_DISABLE = 31108;
inline constexpr int QOV_OBJECT_NOTEXIST = 31202;
inline constexpr int QOV_FILE_CONTAIN_INVALID_BLOCKS = 31244;
inline constexpr int QOV_FILE_ANTI_HOTLINKING = 31326;
inline constexpr int QOV_FILE_MODIFIED = 31327;
inline constexpr int QOV_NOCRC = 31333;
inline constexpr int QOV_FILE_LINK_EXPIRE2 = 31360;
inline constexpr int QOV_FILE_LINK_EXPIRE3 = 31362;
inline constexpr int QOV_ILLEGALFILE = 31390;
inline constexpr int QOV_TUVO_INVALID_BLOCKS_FILE = 31844;

// The program's own.
inline constexpr int SERVER_DATA_MALFORMAT = 99998;
inline constexpr int NETWORK_FAIL = 99999;
inline constexpr int LOCAL_USER_CANCEL = 1000000;
inline constexpr int LOCAL_USER_PAUSE = 1000001;
inline constexpr int LOCAL_AUTO_SLEEP = 1000002;
inline constexpr int LOCAL_DISK_OPEN_FILE_FAIL = 1000005;
inline constexpr int LOCAL_DISK_NO_SPACE = 1000010;
inline constexpr int LOCAL_WRITE_FILE_FAIL = 1000011;
inline constexpr int LOCAL_READ_FILE_FAIL = 1000012;
inline constexpr int LOCAL_MOVE_FILE_FAIL = 1000022;
inline constexpr int LOCAL_CREATE_FILE_FAIL = 1000023;
inline constexpr int LOCAL_DELETE_FILE_FAIL = 1000024;
inline constexpr int LOCAL_OPEN_FILE_FAIL = 1000025;
inline constexpr int LOCAL_FILE_SIZE_TOO_BIG = 1000026;
inline constexpr int LOCAL_PATH_INVALID = 1000027;
inline constexpr int LOCAL_FILE_ACCESS_DENIED = 1000028;
inline constexpr int LOCAL_FILE_OCCUPIED = 1000029;
inline constexpr int ILLEGAL_SERVER_RESPONSE = 1000301;

// What the login service's numbers become.
inline constexpr int LOGIN_USERNAME_FORMAT_ERROR = 1550000;
inline constexpr int LOGIN_USER_NOT_EXIST = 1550001;
inline constexpr int LOGIN_PASSWORD_ERROR = 1550002;
inline constexpr int LOGIN_VCODE_NOT_MATCH = 1550003;
inline constexpr int LOGIN_HIT_ANTI_LOGIN_STRATEGY = 1550004;
inline constexpr int LOGIN_PASSWORD_FORMAT_ERROR = 1550005;
inline constexpr int LOGIN_EMAIL_NOT_ACTIVATE = 1550006;
inline constexpr int LOGIN_PLEASE_INPUT_VCODE = 1550007;
inline constexpr int LOGIN_INTERFACE_PARAM_ERROR = 1550008;
inline constexpr int LOGIN_SIGN_ERROR = 1550009;
inline constexpr int LOGIN_NOT_FIND_TPL_APPID = 1550010;
inline constexpr int LOGIN_IP_NOT_QUALIFIED = 1550011;
inline constexpr int LOGIN_CERTIFY_NOT_VALID = 1550012;
inline constexpr int LOGIN_CERT_ID_NOT_EXIST = 1550013;
inline constexpr int LOGIN_SERVER_ERROR_NEED_RETRY = 1550014;
inline constexpr int LOGIN_PROTECT_NEED_VERIFY = 1550015;
inline constexpr int LOGIN_NEED_SELECT_LOGIN_WAY = 1550016;

/// The default retry rule of a request.
bool IsServerNeedRetry(int errorCode);
/// Whether the service has rejected the session.
bool IsServerNeedAuthentication(int errorCode);

bool IsTaskSuccess(int errorCode);
bool IsTaskDeleted(int errorCode);
bool IsTaskPaused(int errorCode);
bool IsTaskSleep(int errorCode);
bool IsTaskFail(int errorCode);

} // namespace BusinessLogic::NuveErrorCodeConstant

#include "ZqtApiStatus.h"

const char* const VLTX_STR_OK = "Operation successful";
const char* const VLTX_STR_SIGNING_FAIL = "Signing failed";
const char* const VLTX_STR_SIGNING_INVALID_INPUT = "Signing: invalid input";
const char* const VLTX_STR_SIGNING_OUTPUT_BUFFER_INVALID = "Signing: invalid output buffer";
const char* const VLTX_STR_VLTX_SIGNING_SPID_KEY_ID_COMBINATION = "Signing: invalid SPID and key ID combination";
const char* const VLTX_STR_SIGNING_INVALID_SPID = "Signing: invalid SPID";
const char* const VLTX_STR_SIGNING_CAN_NOT_READ_CLIENT_INI_FILE = "Signing: cannot read the client configuration file";
const char* const VLTX_STR_SIGNING_INVALID_CLIENT_INI_FILE = "Signing: invalid client configuration file";
const char* const VLTX_STR_SIGNING_INVALID_COMPONENT_COUNT = "Signing: invalid component count";
const char* const VLTX_STR_SIGNING_ACL_MISMATCH = "Signing: access list mismatch";
const char* const VLTX_STR_SIGNING_INVALID_COMPONENT_LENGTH = "Signing: invalid component length";
const char* const VLTX_STR_AUTHORIZATION_DENY = "Authorization denied";
const char* const VLTX_STR_AUTHORIZATION_INVALID_WWID = "Authorization: invalid user ID";
const char* const VLTX_STR_AUTHORIZATION_USER_CERTIFICATE_NOT_VALID = "Authorization: user certificate not valid";
const char* const VLTX_STR_SCREENING_DENY = "Screening denied";
const char* const VLTX_STR_PUBKEY_INVALID_INPUT = "Public key: invalid input";
const char* const VLTX_STR_PUBKEY_SPID_KEY_ID_COMBINATION = "Public key: invalid SPID and key ID combination";
const char* const VLTX_STR_PUBKEY_HSM_KEY_NOT_FOUND = "Public key: key not found in the HSM";
const char* const VLTX_STR_GENERAL_SS_NOT_INITIALIZED = "Signing service not initialized";
const char* const VLTX_STR_GENERAL_NOT_IMPLEMENTED = "Not implemented";
const char* const VLTX_STR_GENERAL_INTERNAL_ERROR = "Internal error";
const char* const VLTX_STR_GENERAL_LOCAL_SIGNING_FAIL = "Local signing failed";
const char* const VLTX_STR_GENERAL = "General error";

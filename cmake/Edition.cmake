# The constants that make this build one publisher's reader.
set(QUILLO_ROOT_URL "http://127.0.0.1:8470" CACHE STRING "Root address of the content service, without a trailing /")
set(QUILLO_BOOKCASE_ID "sample" CACHE STRING "Identifier of the bookcase that this edition shows")
set(QUILLO_INFO_URL "" CACHE STRING "Address of the edition's information page; empty for none")

if(NOT QUILLO_ROOT_URL MATCHES "^https?://([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:]+\\])(:[0-9]+)?(/[^/?#\"\\\\ ]+)*$")
    message(FATAL_ERROR "QUILLO_ROOT_URL is \"${QUILLO_ROOT_URL}\". It must be an http or https address "
                        "without a query or a trailing /, such as https://books.example.com/service")
endif()
if(NOT QUILLO_BOOKCASE_ID MATCHES "^[^\"\\\\]+$")
    message(FATAL_ERROR "QUILLO_BOOKCASE_ID must not be empty, nor hold a quotation mark or a backslash")
endif()
if(NOT QUILLO_INFO_URL MATCHES "^(https?://[^\"\\\\ ]+)?$")
    message(FATAL_ERROR "QUILLO_INFO_URL is \"${QUILLO_INFO_URL}\". It must be empty or an http or https address")
endif()

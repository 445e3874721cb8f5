# The end-to-end journeys drive this build's own program against the local fake service, as
# scripts/run.sh does for `make run`: the service's certificate is made here (kept in the build
# folder) and pinned, trusted for pictures and media, and the service's address, on a port
# fixed per build folder, is the program's API base URL. With ZUVO_E2E=OFF the build settings
# stay as given and the journeys are left out.
option(ZUVO_E2E "Pin the test build's program to the end-to-end service and run the journeys" ON)
set(ZUVO_E2E_PORT "" CACHE STRING
    "Port of the end-to-end service on 127.0.0.1 (empty: one derived from the build folder)")

if(ZUVO_E2E)
  find_program(ZUVO_OPENSSL openssl REQUIRED)
  set(ZUVO_E2E_CERT_DIR ${PROJECT_BINARY_DIR}/e2e/service-cert)
  if(NOT EXISTS ${ZUVO_E2E_CERT_DIR}/cert.pem OR NOT EXISTS ${ZUVO_E2E_CERT_DIR}/key.pem)
    file(MAKE_DIRECTORY ${ZUVO_E2E_CERT_DIR})
    # The form the service reuses (see TestCertificate::reuseOrGenerate).
    execute_process(
      COMMAND ${ZUVO_OPENSSL} req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes
              -days 3650 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost
              -keyout ${ZUVO_E2E_CERT_DIR}/key.pem -out ${ZUVO_E2E_CERT_DIR}/cert.pem
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot make the end-to-end service's certificate: ${err}")
    endif()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZUVO_E2E_CERT_DIR}/cert.pem)
  execute_process(COMMAND ${ZUVO_OPENSSL} base64 -A -in ${ZUVO_E2E_CERT_DIR}/cert.pem
                  OUTPUT_VARIABLE pins OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR pins STREQUAL "")
    message(FATAL_ERROR "cannot read ${ZUVO_E2E_CERT_DIR}/cert.pem")
  endif()

  if(ZUVO_E2E_PORT)
    set(ZUVO_E2E_SERVICE_PORT ${ZUVO_E2E_PORT})
  else()
    # Below the ephemeral range, so no outgoing connection holds it; builds in other folders
    # get other ports.
    string(SHA1 hash "${PROJECT_BINARY_DIR}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR ZUVO_E2E_SERVICE_PORT "20000 + (0x${hash} % 10000)")
  endif()

  # Normal variables: they stand before the packages' cache entries of the same names.
  set(ZUVO_TLS_PINS "${pins}")
  set(ZUVO_API_BASE_URL "https://127.0.0.1:${ZUVO_E2E_SERVICE_PORT}/api")
  set(ZUVO_MEDIA_CA "${ZUVO_E2E_CERT_DIR}/cert.pem")
endif()

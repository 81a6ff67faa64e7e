# The online update's two compiled-in texts. A release build sets both: the
# HTTPS URL of the update manifest and the base64 minisign public key of the
# release signatures (the update-signature key of ui/app_context.cpp). Left
# empty, the program has no online update and never asks a server for one.
set(INKMEADOW_UPDATE_ENDPOINT "" CACHE STRING "HTTPS URL of the online update manifest")
set(INKMEADOW_UPDATE_PUBLIC_KEY "" CACHE STRING
    "Base64 minisign public key that signs online update installers")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/update/online_config.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS
             "INKMEADOW_UPDATE_ENDPOINT=\"${INKMEADOW_UPDATE_ENDPOINT}\""
             "INKMEADOW_UPDATE_PUBLIC_KEY=\"${INKMEADOW_UPDATE_PUBLIC_KEY}\"")

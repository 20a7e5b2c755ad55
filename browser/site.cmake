# Writes the folder for hosting the page (cmake -P): the page as index.html
# with its manifest and service worker named in its head, the manifest, the
# service worker stamped with the page's version, and the icons.
#   -DPAGE=glintfall.html -DSITE=folder -DSOURCE=browser/site -DASSETS=assets
file(MAKE_DIRECTORY ${SITE})
file(READ ${PAGE} page)
file(READ ${SOURCE}/head.html head)
string(FIND "${page}" "</head>" at)
if(at LESS 0)
    message(FATAL_ERROR "${PAGE} has no </head>")
endif()
string(SUBSTRING "${page}" 0 ${at} before)
string(SUBSTRING "${page}" ${at} -1 after)
file(WRITE ${SITE}/index.html "${before}${head}${after}")

file(SHA256 ${SITE}/index.html PAGE_VERSION)
string(SUBSTRING ${PAGE_VERSION} 0 16 PAGE_VERSION)
configure_file(${SOURCE}/service_worker.js.in ${SITE}/service-worker.js @ONLY)
file(COPY ${SOURCE}/manifest.webmanifest
          ${ASSETS}/icon-192.png ${ASSETS}/icon-512.png ${ASSETS}/icon-maskable-512.png
     DESTINATION ${SITE})

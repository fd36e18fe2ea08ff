# nlohmann/json (header only), as the imported target nlohmann_json::nlohmann_json.
find_package(nlohmann_json 3 REQUIRED)

// Build tool: turns a Qt Linguist .ts file into the C++ table of lang/catalog.h, so that programs without
// Qt speak the same translation as the windows. Usage: ts_catalog IN.ts OUT.cpp
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    const std::size_t end = s.find(';', i);
    if (end == std::string::npos) {
      out += s[i];
      continue;
    }
    const std::string name = s.substr(i + 1, end - i - 1);
    unsigned long code = 0;
    if (name == "amp")
      code = '&';
    else if (name == "lt")
      code = '<';
    else if (name == "gt")
      code = '>';
    else if (name == "quot")
      code = '"';
    else if (name == "apos")
      code = '\'';
    else if (name.size() > 2 && name[0] == '#' && name[1] == 'x')
      code = std::stoul(name.substr(2), nullptr, 16);
    else if (name.size() > 1 && name[0] == '#')
      code = std::stoul(name.substr(1));
    else {
      out += s[i];
      continue;
    }
    // UTF-8 of the code point.
    if (code < 0x80) {
      out += char(code);
    } else if (code < 0x800) {
      out += char(0xC0 | (code >> 6));
      out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += char(0xE0 | (code >> 12));
      out += char(0x80 | ((code >> 6) & 0x3F));
      out += char(0x80 | (code & 0x3F));
    } else {
      out += char(0xF0 | (code >> 18));
      out += char(0x80 | ((code >> 12) & 0x3F));
      out += char(0x80 | ((code >> 6) & 0x3F));
      out += char(0x80 | (code & 0x3F));
    }
    i = end;
  }
  return out;
}

std::string literal(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\' || c == '?' || c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

// The text between <tag...> and </tag> from pos on; empty when the element is missing or empty.
bool element(const std::string& xml, const std::string& tag, std::size_t from, std::size_t to,
             std::string& attrs, std::string& text) {
  const std::size_t open = xml.find("<" + tag, from);
  if (open == std::string::npos || open >= to) return false;
  const std::size_t close = xml.find('>', open);
  if (close == std::string::npos) return false;
  attrs = xml.substr(open + 1 + tag.size(), close - open - 1 - tag.size());
  if (!attrs.empty() && attrs.back() == '/') {
    text.clear();
    return true;
  }
  const std::size_t end = xml.find("</" + tag + ">", close);
  if (end == std::string::npos) return false;
  text = unescape(xml.substr(close + 1, end - close - 1));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ts_catalog IN.ts OUT.cpp\n";
    return 64;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!in && !in.eof()) return 1;
  const std::string xml = buffer.str();
  std::ostringstream out;
  out << "// Generated from "
      << "murvelmate_en.ts"
      << " by ts_catalog; do not edit.\n"
      << "#include \"lang/catalog.h\"\n\nnamespace murvel::lang {\n\nconst CatalogEntry englishCatalog[] = "
         "{\n";
  std::size_t count = 0;
  for (std::size_t ctx = xml.find("<context>"); ctx != std::string::npos;
       ctx = xml.find("<context>", ctx + 1)) {
    const std::size_t ctxEnd = xml.find("</context>", ctx);
    std::string attrs, name;
    if (ctxEnd == std::string::npos || !element(xml, "name", ctx, ctxEnd, attrs, name)) return 1;
    for (std::size_t msg = xml.find("<message", ctx); msg != std::string::npos && msg < ctxEnd;
         msg = xml.find("<message", msg + 1)) {
      const std::size_t msgEnd = xml.find("</message>", msg);
      std::string source, translation, tattrs;
      if (!element(xml, "source", msg, msgEnd, attrs, source)) continue;
      if (!element(xml, "translation", msg, msgEnd, tattrs, translation)) continue;
      if (tattrs.find("vanished") != std::string::npos || tattrs.find("obsolete") != std::string::npos)
        continue;
      if (tattrs.find("unfinished") != std::string::npos) translation.clear();
      out << "    {" << literal(name) << ", " << literal(source) << ", " << literal(translation) << "},\n";
      ++count;
    }
  }
  if (count == 0) out << "    {\"\", \"\", \"\"},\n";
  out << "};\n\nconst std::size_t englishCatalogSize = " << count << ";\n\n}  // namespace murvel::lang\n";
  const std::string text = out.str();
  // Rewrite only on change, so a touched .ts does not rebuild what links the table.
  std::ifstream old(argv[2], std::ios::binary);
  std::stringstream oldText;
  oldText << old.rdbuf();
  if (old && oldText.str() == text) return 0;
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << text;
  return file ? 0 : 1;
}

// The maker's signing tool for the update files: makes a key pair and signs a file with a
// detached Ed25519 signature (64 bytes), the form the launcher checks.
//
//   signatur keygen OFFENTLIG HEMMELIG   new key pair; the public key as 64 hex digits, the secret
//                                        one as 128 (readable by its owner only). Never overwrites.
//   signatur sign HEMMELIG FIL SIGNATUR  FIL's signature into SIGNATUR
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

int feil(const std::string& tekst) {
  std::fprintf(stderr, "signatur: %s\n", tekst.c_str());
  return 1;
}

// Writes a new file; an existing one is left alone and counts as a failure.
bool skrivNy(const std::string& fil, const std::string& innhold, mode_t modus) {
  const int fd = ::open(fil.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
  if (fd < 0) return false;
  const bool ok = ::write(fd, innhold.data(), innhold.size()) == static_cast<ssize_t>(innhold.size());
  return ::close(fd) == 0 && ok;
}

std::optional<std::string> les(const std::string& fil) {
  std::ifstream inn(fil, std::ios::binary);
  if (!inn) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
  if (inn.bad()) return std::nullopt;
  return data;
}

std::string heks(const unsigned char* data, std::size_t lengde) {
  std::string ut(2 * lengde + 1, '\0');
  sodium_bin2hex(ut.data(), ut.size(), data, lengde);
  ut.back() = '\n';
  return ut;
}

int keygen(const std::string& offentlig, const std::string& hemmelig) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> pk{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> sk{};
  crypto_sign_keypair(pk.data(), sk.data());
  const std::string skHeks = heks(sk.data(), sk.size());
  sodium_memzero(sk.data(), sk.size());
  if (!skrivNy(hemmelig, skHeks, 0600)) return feil("kan inte skriva ny fil: " + hemmelig);
  if (!skrivNy(offentlig, heks(pk.data(), pk.size()), 0644)) {
    ::unlink(hemmelig.c_str());
    return feil("kan inte skriva ny fil: " + offentlig);
  }
  return 0;
}

int sign(const std::string& hemmelig, const std::string& fil, const std::string& signatur) {
  const auto skHeks = les(hemmelig);
  if (!skHeks) return feil("kan inte läsa " + hemmelig);
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> sk{};
  std::size_t lengde = 0;
  if (sodium_hex2bin(sk.data(), sk.size(), skHeks->data(), skHeks->size(), " \r\n", &lengde, nullptr) != 0 ||
      lengde != sk.size())
    return feil(hemmelig + " är ingen hemlig nyckel (128 hexsiffror)");
  const auto data = les(fil);
  if (!data) return feil("kan inte läsa " + fil);
  std::array<unsigned char, crypto_sign_BYTES> sig{};
  crypto_sign_detached(sig.data(), nullptr, reinterpret_cast<const unsigned char*>(data->data()), data->size(),
                       sk.data());
  sodium_memzero(sk.data(), sk.size());
  std::ofstream ut(signatur, std::ios::binary | std::ios::trunc);
  ut.write(reinterpret_cast<const char*>(sig.data()), static_cast<std::streamsize>(sig.size()));
  if (!ut.flush()) return feil("kan inte skriva " + signatur);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arg(argv + 1, argv + argc);
  if (sodium_init() < 0) return feil("libsodium kan inte startas");
  if (arg.size() == 3 && arg[0] == "keygen") return keygen(arg[1], arg[2]);
  if (arg.size() == 4 && arg[0] == "sign") return sign(arg[1], arg[2], arg[3]);
  std::fprintf(stderr,
               "Användning: signatur keygen OFFENTLIG HEMMELIG\n"
               "            signatur sign HEMMELIG FIL SIGNATUR\n");
  return 2;
}

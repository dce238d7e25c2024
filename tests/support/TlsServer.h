// A small HTTPS server on 127.0.0.1 for tests, with a certificate for 127.0.0.1 made when it
// starts. Each connection carries one request, answered by the handler and closed. The client
// trusts it through the certificate file (`certFile`).
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "httpserver/HttpServer.h"

namespace testpeer {

// Answers HTTPS requests on one background thread, one connection at a time. The constructor does
// everything a client depends on before it returns: it writes the certificate file, takes a port
// and starts listening, and only then starts the thread. From there serve() accepts a connection
// and answer() reads the request head, records it and sends what the handler returns. The handler
// therefore runs on the server's thread, while requests() is called from the test's, and m_mutex
// guards the list they share. The destructor stops and joins the thread before it frees what the
// thread uses.
class TlsServer {
public:
    struct Seen {
        std::string method, path;
    };
    using Handler = std::function<HttpResponse(const Seen&)>;

    TlsServer(const std::string& certFile, Handler handler) : m_certFile(certFile), m_handler(std::move(handler)) {
        makeIdentity();
        m_ctx = SSL_CTX_new(TLS_server_method());
        if (!m_ctx || SSL_CTX_use_certificate(m_ctx, m_cert) != 1 || SSL_CTX_use_PrivateKey(m_ctx, m_key) != 1)
            throw std::runtime_error("TLS context");
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the system picks a free one; getsockname below reads back which.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 8) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("TLS listener");
        m_port = ntohs(addr.sin_port);
        // Started last, since serve() uses the context and the listener at once. A client that
        // connects earlier waits in the listen queue.
        m_thread = std::thread([this] { serve(); });
    }
    ~TlsServer() {
        // serve() looks at the flag between connections and at least every 50 ms while idle, so
        // the join is short unless a request is still being answered.
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        ::close(m_listen);
        SSL_CTX_free(m_ctx);
        // The context holds its own references to the certificate and the key; these calls give up
        // the ones made in makeIdentity().
        X509_free(m_cert);
        EVP_PKEY_free(m_key);
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }
    const std::string& certFile() const { return m_certFile; }
    std::vector<Seen> requests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    void makeIdentity() {
        m_key = EVP_EC_gen("P-256");
        m_cert = X509_new();
        if (!m_key || !m_cert) throw std::runtime_error("TLS identity");
        // The field counts from zero, so 2 means version 3, the one that allows the extensions
        // added below.
        X509_set_version(m_cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(m_cert), 1);
        // Valid from an hour ago until a day from now.
        X509_gmtime_adj(X509_getm_notBefore(m_cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(m_cert), 86400);
        X509_set_pubkey(m_cert, m_key);
        X509_NAME* name = X509_get_subject_name(m_cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, and the key below signs its own certificate.
        X509_set_issuer_name(m_cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx(&ctx, m_cert, m_cert, nullptr, nullptr, 0);
        // CA:TRUE lets the client use the file as its trust root. The address goes in as an IP
        // entry because that is what a client compares when the URL names an address and not a
        // host.
        for (auto [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                  std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(m_cert, ext, -1);
            // X509_add_ext stores a copy, so this one is still ours to free.
            X509_EXTENSION_free(ext);
        }
        // Signing comes after the last change, since the signature covers all the fields and
        // extensions set above.
        if (X509_sign(m_cert, m_key, EVP_sha256()) == 0) throw std::runtime_error("TLS signature");
        FILE* out = std::fopen(m_certFile.c_str(), "w");
        if (!out) throw std::runtime_error("TLS certificate file");
        PEM_write_X509(out, m_cert);
        std::fclose(out);
    }

    void serve() {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            // A bare accept could block for ever and never see m_stop.
            if (::poll(&p, 1, 50) <= 0) continue;
            int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            SSL* ssl = SSL_new(m_ctx);
            SSL_set_fd(ssl, fd);
            // A client that turns the certificate down ends here, with no entry in requests().
            if (SSL_accept(ssl) == 1) answer(ssl);
            SSL_shutdown(ssl);
            SSL_free(ssl);
            ::close(fd);
        }
    }

    void answer(SSL* ssl) {
        std::string request;
        char buffer[4096];
        // Reads up to the blank line that ends the head, or until 64 KB have come in. A peer that
        // closes earlier gets no answer and is not recorded.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        Seen seen;
        const size_t space = request.find(' ');
        seen.method = request.substr(0, space);
        const size_t end = request.find(' ', space + 1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 6 - 3 - 1 = 2
        // characters from 4 on: "/a".
        seen.path = request.substr(space + 1, end - space - 1);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before the answer goes out, so a client that has its answer finds the
            // request in requests(). The lock ends before the handler runs, so a handler may call
            // requests() too.
            m_seen.push_back(seen);
        }
        const HttpResponse response = m_handler(seen);
        std::string out = "HTTP/1.1 " + std::to_string(response.status) + " X\r\nConnection: close\r\n";
        for (const auto& [key, value] : response.headers) out += key + ": " + value + "\r\n";
        // A handler can announce a length other than the body's: 100 with a body of 10 bytes looks
        // to the client like a download cut short.
        const long long length =
            response.contentLength ? *response.contentLength : static_cast<long long>(response.body.size());
        out += "Content-Length: " + std::to_string(length) + "\r\n\r\n";
        // A HEAD answer keeps the length of the body but leaves the body out.
        if (seen.method != "HEAD") out += response.body;
        SSL_write(ssl, out.data(), static_cast<int>(out.size()));
    }

    std::string m_certFile;
    Handler m_handler;
    EVP_PKEY* m_key = nullptr;
    X509* m_cert = nullptr;
    SSL_CTX* m_ctx = nullptr;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

}  // namespace testpeer

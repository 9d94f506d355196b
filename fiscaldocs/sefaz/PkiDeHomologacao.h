#pragma once
// The homologation authority's own certificates, kept in a folder of the installation: its root,
// its TLS certificate for 127.0.0.1, and a demonstration e-CNPJ certificate of one company issued
// under that root (PKCS#12 with a random password kept beside it, readable by its owner only).
// Nothing here is trusted anywhere but in the installation that lays the root among its own.
#include <QString>

namespace cv::sefaz {

struct PkiDeHomologacao
{
    QString pasta;
    QString raizPem;
    QString servidorPem, servidorChave;
    QString certificadoPfx, senhaDoCertificado;   // the demonstration company's certificate
    QString titular;                              // "RAZAO SOCIAL:CNPJ", the certificate's name
};

// Reads the certificates of `pasta`, making the missing or expiring ones (the root lasts ten
// years, the others one and are remade a month before they end); the company's certificate is
// remade as well when its holder changes. Throws std::runtime_error when it cannot.
PkiDeHomologacao preparaPki(const QString &pasta, const QString &razaoSocial, const QString &cnpj);

// Another company's e-CNPJ certificate under the same root (a shipper whose NF-e the demonstration
// receives), kept beside the root as "certificado-<CNPJ>.pfx" with its password, made or remade
// as the demonstration company's is. Throws std::runtime_error when the root or a file cannot be
// read or written.
struct CertificadoDeEmpresa
{
    QString pfx, senha, titular;
};
CertificadoDeEmpresa certificadoDeEmpresa(const PkiDeHomologacao &pki, const QString &razaoSocial, const QString &cnpj);

}  // namespace cv::sefaz

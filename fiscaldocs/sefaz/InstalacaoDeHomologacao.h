#pragma once
// Lays an installation out to use the homologation authority running on this machine: the
// CT-e and MDF-e address lists of its states point at it, its root joins the installation's
// trusted roots (the file the SOAP client trusts for the authority's TLS) and the demonstration
// certificate goes into the "Certificados" folder, where the CT-e settings list certificates.
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"

#include <QStringList>

namespace cv::sefaz {

// The 27 states, whose homologation addresses the program lays out unless told which.
QStringList todosOsEstados();

// Returns the demonstration certificate's path inside the installation. Throws
// std::runtime_error when a file cannot be written.
QString preparaInstalacao(const QString &instalacao, const FakeSefaz &sefaz, const PkiDeHomologacao &pki,
                          const QStringList &estados);

}  // namespace cv::sefaz

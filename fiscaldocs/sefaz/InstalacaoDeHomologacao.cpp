#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace cv::sefaz {

namespace {

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escreve(const QString &arquivo, const QByteArray &dados, QIODevice::OpenMode modo)
{
    QFile f(arquivo);
    if (!f.open(modo) || f.write(dados) != dados.size())
        throw std::runtime_error(("cannot write " + arquivo).toStdString());
}

}  // namespace

QStringList todosOsEstados()
{
    return QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO")
        .split(QLatin1Char(' '));
}

QString preparaInstalacao(const QString &instalacao, const FakeSefaz &sefaz, const PkiDeHomologacao &pki,
                          const QStringList &estados)
{
    const QDir pasta(instalacao);
    if (!pasta.mkpath(QStringLiteral("Certificados")))
        throw std::runtime_error("cannot make the installation's Certificados folder");
    // The root is added to the roots the installation already trusts, once.
    const QString confiaveis = pasta.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"));
    const QByteArray raiz = conteudo(pki.raizPem).trimmed();
    const QByteArray atuais = conteudo(confiaveis);
    if (!atuais.contains(raiz))
        escreve(confiaveis, (atuais.isEmpty() || atuais.endsWith('\n') ? QByteArray() : QByteArray("\n")) + raiz + '\n',
                QIODevice::Append);

    const QString certificado = pasta.filePath(QStringLiteral("Certificados/") + QFileInfo(pki.certificadoPfx).fileName());
    const QByteArray pfx = conteudo(pki.certificadoPfx);
    if (conteudo(certificado) != pfx)
        escreve(certificado, pfx, QIODevice::WriteOnly | QIODevice::Truncate);

    sefaz.writeCteServerList(pasta.filePath(QStringLiteral("cteServidoresHom.ini")), estados);
    sefaz.writeMdfeServerList(pasta.filePath(QStringLiteral("mdfeServidoresHom.ini")), estados);
    // The NF-e keys join whatever the installation's list holds (the CT-e keys of its own).
    sefaz.writeNfeServerList(pasta.filePath(QStringLiteral("nfeServidoresHom.ini")), estados);
    return certificado;
}

}  // namespace cv::sefaz

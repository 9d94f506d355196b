/*
 * Lays three signed NF-e into the "XML Recebidos" folder so that the demonstration has something
 * to import. parteDoCliente turns CLIENTE rows into issuer and recipient data, filling gaps with
 * defaults, and semeiaNFeDaDemo builds, keys, signs and writes each document in a loop. The first
 * two also go through an in-process FakeSefaz and are written with its protocol when it gives one.
 * The homologation authority's files must already be on disk, and the shipper and the known
 * recipient must be in the database, or nothing is written.
 */
#include "nfe/server/NFeDaDemo.h"

#include "appserver/db/Database.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "nfe/MontagemDaNFe.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace cv::nfe::server {

namespace {

// Keeps digits only, so "61.234.567/0001-17" becomes "61234567000117".
QString so(const QString &s) { return QString(s).remove(QRegularExpression(QStringLiteral("\\D"))); }

// The IBGE code of the few cities the demo's clients are in; the capital otherwise.
QString municipioIbge(const QString &cidade)
{
    static const QHash<QString, QString> codigos{
        {QStringLiteral("SAO PAULO"), QStringLiteral("3550308")}, {QStringLiteral("CAMPINAS"), QStringLiteral("3509502")},
        {QStringLiteral("SANTOS"), QStringLiteral("3548500")},    {QStringLiteral("GUARULHOS"), QStringLiteral("3518800")},
        {QStringLiteral("JUNDIAI"), QStringLiteral("3525904")},   {QStringLiteral("OSASCO"), QStringLiteral("3534401")},
        {QStringLiteral("RIO DE JANEIRO"), QStringLiteral("3304557")}};
    // The name is trimmed and upper-cased before the lookup, so " Campinas " gives 3509502, and an
    // unlisted city gets São Paulo's 3550308.
    return codigos.value(cidade.trimmed().toUpper(), QStringLiteral("3550308"));
}

// A trimmed value of fewer than two characters counts as missing and gives way to the default.
QString ouPadrao(const QString &v, const QString &padrao) { return v.trimmed().size() >= 2 ? v.trimmed() : padrao; }

ParteDaNFe parteDoCliente(db::Connection &c, const QString &cnpj)
{
    // The lambda below reads these columns by position, so a change in their order must be made in
    // the indexes 0 to 8 too.
    const data::DataPacket p = c.query(QStringLiteral("Select RazaoSocial, Fantasia, Inscricao, Endereco, Numero, Bairro, Cidade, Uf, Cep "
                                                      "From CLIENTE where Cnpj=:C"),
                                       {data::Param{QStringLiteral("C"), cnpj}});
    ParteDaNFe r;
    // An unknown client returns a part with an empty cnpj, which is what the caller tests to give
    // up.
    if (p.rows.isEmpty())
        return r;
    const auto t = [&](int i) { return p.rows.first().value(i).toString().trimmed(); };
    r.cnpj = so(cnpj);
    r.nome = ouPadrao(t(0), QStringLiteral("CLIENTE DA DEMONSTRACAO")).left(60);
    r.fantasia = t(1).left(60);
    // Text without digits, such as "ISENTO", leaves the registration empty instead of sending
    // words in it.
    const QString ie = so(t(2));
    r.ie = ie.size() >= 2 ? ie : QString();
    r.logradouro = ouPadrao(t(3), QStringLiteral("RUA SEM NOME")).left(60);
    r.numero = ouPadrao(so(t(4)), QStringLiteral("10"));
    r.bairro = ouPadrao(t(5), QStringLiteral("CENTRO")).left(60);
    r.municipio = ouPadrao(t(6), QStringLiteral("SAO PAULO"));
    r.uf = ouPadrao(t(7), QStringLiteral("SP"));
    // Taken from the municipality after its default, so an empty city gets both the name SAO PAULO
    // and its code.
    r.codigoMunicipio = municipioIbge(r.municipio);
    // Only a CEP with exactly eight digits is kept: "13060-904" becomes "13060904", anything else
    // the default.
    r.cep = so(t(8)).size() == 8 ? so(t(8)) : QStringLiteral("01001000");
    return r;
}

}  // namespace

QStringList semeiaNFeDaDemo(db::Connection &c, const QDateTime &agora)
{
    const QString pasta = QDir(os::installFolder()).filePath(QStringLiteral("Homologacao"));
    sefaz::PkiDeHomologacao pki;
    pki.pasta = pasta;
    pki.raizPem = QDir(pasta).filePath(QStringLiteral("raiz.pem"));
    pki.servidorPem = QDir(pasta).filePath(QStringLiteral("servidor.pem"));
    pki.servidorChave = QDir(pasta).filePath(QStringLiteral("servidor.key"));
    // the shippers sign under the homologation authority's root, laid out before the server starts
    if (!QFileInfo::exists(pki.raizPem) || !QFileInfo::exists(pki.servidorPem)) {
        std::fprintf(stderr, "carrovelox-server: no homologation authority in %s: the demo's NF-e XML are not laid out\n",
                     qPrintable(pasta));
        return {};
    }
    const QString remetente = QStringLiteral("61.234.567/0001-17");
    // The lookup uses the punctuated CNPJ as the query's key, while the part returned carries only
    // its digits.
    ParteDaNFe emitente = parteDoCliente(c, remetente);
    if (emitente.cnpj.isEmpty())
        return {};
    // two NF-e to the demo's Campinas client (branch 02's city, which the shipper's table prices)
    // and one to a Campinas company the demo does not have
    const ParteDaNFe conhecido = parteDoCliente(c, QStringLiteral("33.445.566/0001-86"));
    // Filled by position, so this list depends on the order in which ParteDaNFe declares its
    // fields.
    const ParteDaNFe novo{QStringLiteral("47508411000156"), QStringLiteral("DISTRIBUIDORA CAMPINEIRA DE PECAS LTDA"),
                          QStringLiteral("CAMPINEIRA PECAS"), {}, QStringLiteral("AVENIDA JOHN BOYD DUNLOP"),
                          QStringLiteral("3900"), {}, QStringLiteral("JARDIM IPAUSSURAMA"), QStringLiteral("3509502"),
                          QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("13060904"), {}};
    if (conhecido.cnpj.isEmpty())
        return {};
    // Paired by index with itens below; the loop's fixed count of three relies on both having
    // three entries.
    const QList<ParteDaNFe> destinos{conhecido, conhecido, novo};

    fiscal::InstalarArquivosDoCTe();
    // The certificate is issued for the issuer's own name and CNPJ, so signer and emitente agree
    // in each document.
    const sefaz::CertificadoDeEmpresa certificado = sefaz::certificadoDeEmpresa(pki, emitente.nome, emitente.cnpj);
    sefaz::FakeSefaz::Identidade id;
    id.serverPem = pki.servidorPem;
    id.serverKeyPem = pki.servidorChave;
    id.caPem = pki.raizPem;
    // the official packages the homologation authority program reads (its --schemas default)
    id.schemasDir = qEnvironmentVariableIsEmpty("CARROVELOX_SCHEMAS_DIR") ? QStringLiteral(CV_SCHEMAS_DIR)
                                                                         : qEnvironmentVariable("CARROVELOX_SCHEMAS_DIR");
    sefaz::FakeSefaz autoridade(id);
    autoridade.setKeepRequests(false);

    const QString saida = os::installSubFolder(QStringLiteral("XML Recebidos"));
    const struct { const char *produto; double valor, peso; int volumes; } itens[] = {
        {"PECAS METALICAS PARA MAQUINAS", 4850.00, 320.0, 6},
        {"CHAPAS DE ACO GALVANIZADO", 12780.50, 1250.0, 12},
        {"PARAFUSOS E PORCAS SORTIDOS", 2340.00, 180.5, 4},
    };
    QStringList gravados;
    for (int i = 0; i < 3; ++i) {
        DadosDaNFe d;
        d.emitente = emitente;
        d.destinatario = destinos[i];
        d.numero = QString::number(4501 + i);
        // Eight digits, different for each document: 73150000, 73150137 and 73150274.
        d.codigo = QStringLiteral("%1").arg(73150000 + i * 137, 8, 10, QLatin1Char('0'));
        // Yesterday at 08:30, 09:30 and 10:30, so the issue time is never later than agora.
        d.emissao = QDateTime(agora.date().addDays(-1), QTime(8 + i, 30));
        d.produto = QString::fromUtf8(itens[i].produto);
        d.valor = itens[i].valor;
        d.peso = itens[i].peso;
        d.volumes = itens[i].volumes;
        // Computed once the fields are set, because the same key goes into the signature and the
        // file name; changing d after this would part them.
        const QString chave = chaveDaNFe(d);
        const QString assinada = assinaNFe(montaNFe(d), chave, certificado.pfx, certificado.senha);
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + assinada;
        QString nome = QStringLiteral("NFe%1.xml").arg(chave);
        // the first two came with the authority's answer, as a shipper's system sends them
        if (i < 2) {
            const QString protocolo = autoridade.autorizaNFe(assinada);
            // Without a protocol the document stays a plain signed NF-e under its "NFe" name.
            if (!protocolo.isEmpty()) {
                xml = nfeProc(assinada, protocolo);
                nome = QStringLiteral("%1-procNFe.xml").arg(chave);
            }
        }
        const QString arquivo = QDir(saida).filePath(nome);
        // An empty return counts as success; a file that fails is left out of the list and the
        // loop goes on.
        if (text::writeTextFile(arquivo, {xml}, {text::TextEncoding::Utf8, std::nullopt}).isEmpty())
            gravados << arquivo;
    }
    return gravados;
}

}  // namespace cv::nfe::server

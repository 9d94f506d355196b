/*
 * Gathers the files of one invoice e-mail, packs them and hands the packet to the server in a
 * single call. envia drives it: boletos or invoice PDF first, then the XML and DACTE of each CT-e,
 * with the paths collected in r.arquivos in the order they will be attached. PacoteDeArquivos then
 * reads those files back from disk, so each one must be written and closed before packing.
 * Failures leave envia through one lambda, which closes the progress notice, fills the result and
 * shows the message.
 */
#include "cte/EnvioDeFaturaPorEmail.h"

#include "cte/BoletoEmPdf.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/Provider.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cv::cte {

namespace {

const char *const FalhaNoArquivo = "Houve um problema na geração do arquivo XML...O e-mail não poderá ser enviado";
const char *const FalhaNoPdf = "houve um problema na geração do arquivo PDF...";

QString u8(const char *s) { return QString::fromUtf8(s); }

} // namespace

// The two fields are declared in the order the row values are appended below; changing one order
// means changing the other. An empty list gives a packet with fields and no rows, and still
// returns true. On a read failure the packet keeps the rows read so far, so the caller must not
// use it after false.
bool PacoteDeArquivos(const QStringList &arquivos, data::DataPacket &pacote, QString *erro)
{
    data::FieldDef nome;
    nome.name = QStringLiteral("Arquivo");
    nome.type = data::FieldType::String;
    nome.size = 255;
    data::FieldDef conteudo;
    conteudo.name = QStringLiteral("Conteudo");
    conteudo.type = data::FieldType::Blob;
    // Whatever the caller's packet held is dropped first, so a reused packet carries no rows of an
    // earlier send.
    pacote = {};
    pacote.fields = {nome, conteudo};
    for (const QString &a : arquivos) {
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly)) {
            if (erro)
                *erro = QString::fromUtf8("Não foi possível ler ") + a;
            return false;
        }
        // The name goes without its folder, and the whole content is held in memory until the call
        // is over.
        pacote.rows.append(data::Row{QFileInfo(a).fileName(), f.readAll()});
    }
    return true;
}

// The registered print function is copied here, so one registered later does not reach this
// object. A null servidor falls back to the licence connection.
EnvioDeFaturaPorEmail::EnvioDeFaturaPorEmail(remote::ConnectionBroker *servidor)
    : pdfDaFatura(pdfDaFaturaRegistrado()), m_servidor(servidor ? servidor : shell::dmConexao().ConnectionBroker_Licenca)
{
}

void EnvioDeFaturaPorEmail::avisa(const QString &texto) const
{
    if (aviso)
        aviso(texto);
    else
        ui::showMessage(texto);
}

QString EnvioDeFaturaPorEmail::gravaXmlDoCTe(const CteParaEnvio &cte)
{
    const QString pasta = os::installSubFolder(QStringLiteral("XML_CTe"));
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("CT-e_") + os::fileNameComponent(cte.numero.trimmed()) + QStringLiteral(".xml"));
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier XML of the same number intact. commit also reports write errors, which is
    // why the result of write is not tested.
    QSaveFile f(arquivo);
    if (pasta.isEmpty() || !f.open(QIODevice::WriteOnly))
        return {};
    // written as the declared UTF-8, never re-encoded through a memo's text
    f.write(fiscal::FormatarXml(cte.xml).toUtf8());
    return f.commit() ? arquivo : QString();
}

ResultadoDoEnvio EnvioDeFaturaPorEmail::envia(const FaturaParaEnvio &fatura, const OpcoesDoEnvio &opcoes)
{
    ResultadoDoEnvio r;
    // The result is returned by copy with the files gathered so far. The progress notice closes
    // before the message appears, and an empty message shows nothing.
    const auto para = [&](ResultadoDoEnvio::Situacao s, const QString &mensagem) {
        shell::FechaProcessa();
        r.situacao = s;
        r.mensagem = mensagem;
        if (!mensagem.isEmpty())
            avisa(mensagem);
        return r;
    };

    // boleto mode: the boletos of the duplicatas whose bearer has a wallet; none of them, the invoice
    QStringList boletos;
    // Without a registered boleto generator, boleto mode falls back to the plain invoice.
    bool soFatura = !opcoes.boleto || !temBoletoEmPdf();
    if (!soFatura) {
        // All boletos are checked before the first PDF is generated, including those without a
        // wallet, so a skipped invoice leaves no half-made set of boletos.
        for (const BoletoParaEnvio &b : fatura.boletos)
            if (!b.temNossoNumero)
                return para(ResultadoDoEnvio::Situacao::Pulada,
                            u8("A Fatura nº ") + fatura.fatura.trimmed() + u8(" esta sem valor para o campo nosso número") + u'\r' +
                                u8("provavelemnte ainda não foi gerado remessa desta fatura, a mesma não será enviada!"));
        os::installSubFolder(QString::fromUtf8("CópiaDeFatura"));
        for (const BoletoParaEnvio &b : fatura.boletos) {
            if (b.carteira.trimmed().isEmpty())
                continue;
            const QString pdf = GeraBoletoEmPdf(fatura.empresa, fatura.serieDaFatura, fatura.fatura, b.ordem, b.carteira);
            if (pdf.isEmpty() || !QFileInfo::exists(pdf))
                return para(ResultadoDoEnvio::Situacao::Parou, u8(FalhaNoArquivo));
            boletos << pdf;
        }
        // With two duplicatas and no wallet on either, both are passed over, boletos stays empty
        // and the invoice goes instead.
        soFatura = boletos.isEmpty();
    }
    if (soFatura || opcoes.faturaComBoletos) {
        QString erro;
        const QStringList pdfs = pdfDaFatura ? pdfDaFatura(fatura, &erro) : QStringList();
        if (pdfs.isEmpty())
            return para(ResultadoDoEnvio::Situacao::Parou, u8(FalhaNoArquivo));
        r.arquivos << pdfs;
    }
    r.arquivos << boletos;

    for (const CteParaEnvio &cte : fatura.ctes) {
        // a bill with no authorised XML stored has no document to send
        if (cte.xml.trimmed().isEmpty())
            continue;
        shell::MostraProcessa(u8("Gerando arquivo do CT-e nº ") + cte.numero.trimmed());
        // An XML that cannot be written stops the run, unlike the DACTE below, whose failure only
        // shows a notice.
        if (opcoes.xml) {
            const QString xml = gravaXmlDoCTe(cte);
            if (xml.isEmpty())
                return para(ResultadoDoEnvio::Situacao::Parou, u8(FalhaNoArquivo));
            r.arquivos << xml;
        }
        if (opcoes.pdf) {
            // a DACTE that could not be rendered is left out; the message still goes
            const QString pdf = pdfDoDacte ? pdfDoDacte(cte) : QString();
            if (pdf.isEmpty() || !QFileInfo::exists(pdf)) {
                shell::FechaProcessa();
                avisa(u8(FalhaNoPdf));
            } else {
                r.arquivos << pdf;
            }
        }
        shell::FechaProcessa();
    }

    shell::MostraProcessa(u8("Aguarde! Montando os Anexos..."));
    data::DataPacket pacote;
    QString erro;
    if (!PacoteDeArquivos(r.arquivos, pacote, &erro))
        return para(ResultadoDoEnvio::Situacao::Parou, erro);
    shell::MostraProcessa(u8("Aguarde! Enviando o e-mail para ") + fatura.email.trimmed());
    // Only RemoteError becomes a result; an exception of another type passes through to the
    // caller.
    try {
        m_servidor->appServer().call(QStringLiteral("EnviaFaturaPorEmail"),
                                     {fatura.empresa, fatura.serieDaFatura, fatura.fatura, fatura.ordem, QVariant::fromValue(pacote),
                                      opcoes.emailExtra.trimmed(), opcoes.tela});
    } catch (const data::RemoteError &e) {
        // nobody answers at the mail server: the next ones would fail the same way
        return para(e.code() == QLatin1String("smtp-connect") ? ResultadoDoEnvio::Situacao::Parou : ResultadoDoEnvio::Situacao::Falhou,
                    e.message());
    }
    shell::FechaProcessa();
    r.situacao = ResultadoDoEnvio::Situacao::Enviada;
    return r;
}

} // namespace cv::cte

#pragma once
// Stands in for the component that sends NF-e batches: signs each NF-e with the test
// certificate (checked against its layout's schema and with xmlsec1 before it goes), posts
// the batch to the loopback tax authority through the shared SOAP client, writes the sending
// log with the log writer and the index files ("env-lot=" + the log's name) under the receipt
// number and every key, and queries the receipt. Every document it signs and every file the
// tests write are also copied into the folder CV_XML_OUT names, when set.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/tests/SefazEnvelopes.h"
#include "fiscaldocs/nfe/base/ServidoresNFe.h"
#include "fiscaldocs/nfe/tests/NFeDeTeste.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace cv::test {

inline QString lerArquivoNFe(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

inline void copiarParaXmlOut(const QString &arquivo)
{
    const QString pasta = qEnvironmentVariable("CV_XML_OUT");
    if (pasta.isEmpty() || !QFileInfo(arquivo).isFile())
        return;
    QDir().mkpath(pasta);
    const QString destino = QDir(pasta).filePath(QFileInfo(arquivo).fileName());
    QFile::remove(destino);
    QFile::copy(arquivo, destino);
}

inline void gravarEmXmlOut(const QString &nome, const QString &texto)
{
    if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty()) {
        QDir().mkpath(pasta);
        QFile f(QDir(pasta).filePath(nome));
        if (f.open(QIODevice::WriteOnly))
            f.write(texto.toUtf8());
    }
}

// The test key of the layout with the number nNF (nine digits) replaced.
inline QString chaveNFeNumero(const QString &versao, int numero)
{
    QString chave = chaveDaNFeDeTeste(versao);
    chave.replace(25, 9, QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')));
    return chave;
}

// Valid against the schema `xsd` (relative to the schemas folder), checked with libxml2.
inline QString errosDeEsquemaNFe(const QString &xml, const QString &xsd)
{
    QStringList mensagens;
    try {
        cv::fiscal::Utilitarios().ValidateSchema(xml, sefaz::kNfe, QDir(schemasDir()).filePath(xsd), &mensagens);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what()) + QLatin1Char('\n') + mensagens.join(QLatin1Char('\n'));
    }
    return {};
}

inline bool nfeVerificaNoArquivo(const QString &arquivo, QString *saida = nullptr)
{
    return xmlsecVerifies(arquivo, sefaz::kNfe + QStringLiteral(":infNFe"), testPki().caPem, saida);
}

class LoteNFeDeTeste
{
public:
    struct Lote
    {
        QString recibo;
        QString logEnvio;     // full name of the sending log
        QString logRecibo;    // full name of the receipt-query answer's log
        QStringList chaves;
    };

    LoteNFeDeTeste(::cv::sefaz::FakeSefaz &autoridade, const QString &pastaXml, const QString &pastaLog)
        : m_sefaz(autoridade), m_pastaXml(pastaXml), m_pastaLog(pastaLog)
    {
        const auto &pki = testPki();
        m_soap.httpSettings().nomeCertificado = pki.validP12;
        m_soap.httpSettings().pin = pki.password;
        m_soap.programSettings().arquivoCAsConfiaveis = pki.caPem;
    }

    // Signs the NF-e of that layout and key; `versaoAntes` writes versao before Id in the
    // infNFe start tag. Checked against the layout's schema and with xmlsec1.
    QString assinar(const QString &versao, const QString &chave, bool versaoAntes = false)
    {
        QString xml = nfeDeTeste(versao, chave);
        if (versaoAntes)
            xml.replace(QStringLiteral("<infNFe Id=\"NFe%1\" versao=\"%2\">").arg(chave, versao),
                        QStringLiteral("<infNFe versao=\"%2\" Id=\"NFe%1\">").arg(chave, versao));
        cv::fiscal::Assinador assinador;
        assinador.signerSettings().nomeCertificado = testPki().validP12;
        assinador.signerSettings().pin = testPki().password;
        assinador.signerSettings().elementoAssinar = QStringLiteral("infNFe");
        // The one-line form, without the declaration, as it goes into a batch.
        const QString assinada = m_utilitarios.PrepareForSigning(assinador.Sign(xml, QStringLiteral("NFe") + chave));
        EXPECT_EQ(errosDeEsquemaNFe(assinada, QStringLiteral("NFe_%1/nfe_v%1.xsd").arg(versao)), QString()) << chave.toStdString();
        const QString arquivo = QDir(m_pastaLog).filePath(QStringLiteral("assinada-%1.xml").arg(chave));
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(assinada.toUtf8());
        f.close();
        QString saida;
        EXPECT_TRUE(nfeVerificaNoArquivo(arquivo, &saida)) << saida.toStdString();
        QFile::remove(arquivo);
        gravarEmXmlOut(QStringLiteral("nfe_%1-NFe%2.xml").arg(versao, chave), assinada);
        return assinada;
    }

    // Sends the signed NF-e as one batch, writes the sending log and the index files, and
    // queries the receipt (answered at once).
    Lote enviar(const QString &versao, const QStringList &assinadas, const QStringList &chaves, const QString &idLote = QStringLiteral("1"))
    {
        Lote lote;
        lote.chaves = chaves;
        const QString envio = sefaz::nfeBatch(assinadas.join(QString()), versao, idLote);
        const QString resposta = post(::cv::sefaz::FakeSefaz::Service::NfeRecepcao, envio, versao);
        lote.recibo = sefaz::tag(resposta, QStringLiteral("nRec"));
        EXPECT_EQ(lote.recibo.size(), 15) << resposta.toStdString();
        lote.logEnvio = m_utilitarios.WriteLog(envio, QStringLiteral("env-lot"), idLote, {}, m_pastaLog);
        QStringList indices = chaves;
        indices << lote.recibo;
        for (const QString &nome : std::as_const(indices))
            gravarIndice(nome, QFileInfo(lote.logEnvio).fileName());
        const QString recibo = post(::cv::sefaz::FakeSefaz::Service::NfeRetRecepcao, sefaz::nfeReceiptQuery(lote.recibo, versao), versao);
        lote.logRecibo = m_utilitarios.WriteLog(recibo, QStringLiteral("pro-rec"), lote.recibo, {}, m_pastaLog);
        return lote;
    }

    QString post(::cv::sefaz::FakeSefaz::Service servico, const QString &documento, const QString &versao)
    {
        return m_soap.SendSoap(m_sefaz.url(servico), sefaz::envelope(servico, documento, versao), ::cv::sefaz::FakeSefaz::actionOf(servico),
                               ::cv::sefaz::FakeSefaz::resultElementOf(servico), ::cv::sefaz::FakeSefaz::namespaceOf(servico));
    }

    void gravarIndice(const QString &nome, const QString &logEnvio)
    {
        QDir().mkpath(m_pastaXml);
        QFile f(QDir(m_pastaXml).filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("env-lot=" + logEnvio.toUtf8() + "\r\n");
    }

    cv::fiscal::Utilitarios &utilitarios() { return m_utilitarios; }

private:
    ::cv::sefaz::FakeSefaz &m_sefaz;
    QString m_pastaXml, m_pastaLog;
    cv::fiscal::Assinador m_soap;
    cv::fiscal::Utilitarios m_utilitarios;
};

}  // namespace cv::test

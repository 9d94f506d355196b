/*
 * Prepares a CT-e component for a batch and works on the dataset rows the batch is chosen from,
 * with no widget involved. The set-up runs in two layers: common settings first, then the row of a
 * version table that matches the configured layout. On the rows, the state lives in the dataset
 * itself: "Marcada" says whether a row goes into the next batch, "ReEnvia" whether it may, and
 * "CodigoDoErroCte" its last status. preencheListaDoLote brings fresh search results to the
 * unmarked state, and the clicks, select-all and maintenance functions then read and change those
 * same fields. Functions that walk the dataset move its cursor.
 */
#include "cte/LoteRegras.h"

#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/NumberFormat.h"
#include "shell/Validacao.h"

#include <QDir>
#include <QFileInfo>

namespace cv::cte {

namespace {

// A column the dataset lacks reads the same as a blank one. podeReenviar relies on this: without a
// "ReEnvia" column no row counts as re-sendable.
QString campoDoLote(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// Opens no edit of its own: the caller must have the row in edit or append and post it afterwards.
// A name the dataset lacks is skipped, so datasets with fewer columns can share the same callers.
void gravaNaLinha(data::ClientDataSet &ds, const char *nome, const QVariant &valor)
{
    if (data::Field *f = ds.findField(QLatin1String(nome)))
        f->setValue(valor);
}

bool podeReenviar(data::ClientDataSet &ds) { return campoDoLote(ds, "ReEnvia") == QLatin1String("SIM"); }

// Does its own edit and post for one row, so call it on a current row and not between another edit
// and its post.
void marcaLinha(data::ClientDataSet &ds, bool marcada)
{
    ds.edit();
    ds.fieldByName(QStringLiteral("Marcada"))->setAsString(marcada ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    ds.post();
}

} // namespace

QString caminhoNaInstalacao(const QString &caminho)
{
    if (const std::optional<QString> lugar = os::installationPath(caminho))
        return *lugar;
    // A configured file elsewhere on this machine is the installation's choice.
    return QDir::isAbsolutePath(caminho) ? caminho : QString();
}

const QList<AjusteDaVersao> &ajustesPorVersao()
{
    using fiscal::TVersaoManualCTe;
    // Built once and kept for the life of the program, so the pointer ajusteDaVersao returns into
    // this list stays valid and nobody has to free it.
    static const QList<AjusteDaVersao> ajustes = {
        {"vm103", int(TVersaoManualCTe::vm103), "1.03", "C:\\Carrovelox 3.0\\Esquemas\\1.03\\",
         "C:\\Carrovelox 3.0\\Esquemas\\1.03\\MappingCte.txt", "MappingCte.txt", "Templates\\Dacte\\1.03\\retrato.rtm",
         "C:\\Carrovelox 3.0\\Templates\\Dacte\\1.03\\logo.jpg"},
        {"vm104", int(TVersaoManualCTe::vm104), "1.04", "C:\\Carrovelox 3.0\\Esquemas\\",
         "C:\\Carrovelox 3.0\\Esquemas\\1.04\\MappingCte.txt", nullptr, "C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\Retrato.rtm",
         "C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\logo.jpg"},
        {"vm200", int(TVersaoManualCTe::vm200), "2.00", "C:\\Carrovelox 3.0\\Esquemas\\",
         "C:\\Carrovelox 3.0\\Esquemas\\2.00\\MappingCte.txt", nullptr, "C:\\Carrovelox 3.0\\Templates\\2.00\\DACTE\\Retrato.rtm",
         "C:\\Carrovelox 3.0\\Templates\\2.00\\DACTE\\logo.jpg"},
    };
    return ajustes;
}

const AjusteDaVersao *ajusteDaVersao(const QString &versaoManualCTe)
{
    const QString v = versaoManualCTe.trimmed();
    for (const AjusteDaVersao &a : ajustesPorVersao())
        if (v == QLatin1String(a.valor))
            return &a;
    return nullptr;
}

void preparaBaseDoComponente(fiscal::TfdCTe &cte, const DadosDoComponente &d)
{
    // The password goes in before the certificate's name, because assigning that name can already
    // fail on an unreadable certificate.
    cte.SetPinCode(d.senhaDoCertificado);
    try {
        cte.NomeCertificado().SetText(d.certificado);
    } catch (const std::exception &) {
        // an unreadable certificate shows as no expiry date at the opening and fails at the first request
    }
    cte.SetCNPJ(shell::TiraMascaraDocumento(d.cnpjFilial));
    // a session without the branch's state keeps the component's own (it refuses an empty one)
    if (!d.uf.trimmed().isEmpty())
        cte.SetUF(d.uf.trimmed());
    // Any other text, an empty one included, leaves the component's environment as it was. The
    // comparison needs the exact accented words.
    const QString ambiente = d.ambiente.trimmed();
    if (ambiente == QString::fromUtf8("Homologação"))
        cte.SetAmbiente(fiscal::TAmbienteKind::akHomologacao);
    else if (ambiente == QString::fromUtf8("Produção"))
        cte.SetAmbiente(fiscal::TAmbienteKind::akProducao);
    cte.SetArquivoServidoresHom(QStringLiteral("cteServidoresHom.ini"));
    cte.SetArquivoServidoresProd(QStringLiteral("cteServidoresProd.ini"));
    cte.SetTipoCertificado(fiscal::TCertificadoKind::ckFile);
    // A starting value: preparaComponenteCTe replaces it when the configured version has a row in
    // the table.
    cte.SetVersaoManual(fiscal::TVersaoManualCTe::vm103);
    cte.SetIgnoreInvalidCertificates(true);
    cte.SetMaxSizeLoteEnvio(500);
}

void preparaComponenteCTe(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, const DadosDoComponente &d)
{
    preparaBaseDoComponente(cte, d);
    cte.SetDiretorioLog(QStringLiteral("Log\\"));
    cte.SetDiretorioXmlTomadorServico(QStringLiteral("C:\\Carrovelox 3.0\\XmlTomadorServico"));

    // An unknown version skips this whole block: the component then stays at vm103 and the dataset
    // keeps the version and mapping file it had.
    if (const AjusteDaVersao *a = ajusteDaVersao(d.versaoManualCTe)) {
        cte.SetVersaoManual(fiscal::TVersaoManualCTe(a->versaoManual));
        dataSet.SetVersao(QLatin1String(a->versaoDoDataSet));
        cte.SetDiretorioEsquemas(QLatin1String(a->diretorioEsquemas));
        dataSet.SetMappingFileName(QLatin1String(a->mappingDoDataSet));
        if (a->mappingDoComponente)
            cte.SetMappingFileName(QLatin1String(a->mappingDoComponente));
        cte.DacteSettings().ModeloRetrato = QLatin1String(a->modeloRetrato);
        cte.DacteSettings().LogotipoEmitente = QLatin1String(a->logotipo);
        cte.SetDiretorioTemplates(QStringLiteral("Templates\\"));
    }
    // Existence is tested on the path as placed on this machine, while the component is given the
    // Windows form of the name.
    const QString logo = QStringLiteral("C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\Logo.jpg");
    cte.DacteSettings().LogotipoEmitente =
        QFileInfo::exists(caminhoNaInstalacao(logo)) ? logo : QStringLiteral("C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\LogoBranco.jpg");
    cte.SetValidarEsquemaAntesEnvio(false);
    cte.DacteSettings().FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
}

std::optional<QString> avisoDoCertificado(const QDateTime &validade, const QDate &dataDoServidor)
{
    if (!validade.isValid() || !dataDoServidor.isValid())
        return std::nullopt;
    // whole days between the dates: a certificate valid until noon of the 30th day still warns
    const qint64 dias = dataDoServidor.daysTo(validade.date());
    // Thirty days still warns and thirty-one does not: from 1 January, a certificate ending on 31
    // January (30 days) warns and one ending on 1 February (31) stays silent. Five days are
    // written "05" by the two-digit mask.
    if (dias > 30)
        return std::nullopt;
    return QStringLiteral("Seu Certificado Digital vence em ") + validade.date().toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(", daqui a ") + text::formatFloat(u"00", double(dias)) + QStringLiteral(" dias!");
}

PesquisaDoCTe pesquisaDoCTe(TipoDePesquisa tipo, const QString &ambiente, QDate inicio, QDate fim, const QString &filial,
                            const QString &lote)
{
    PesquisaDoCTe p;
    const QString a = ambiente.trimmed();
    // The search is filled in even when this is false, so the caller has to test the flag before
    // it goes to the server.
    p.chamaServidor = a == QString::fromUtf8("Produção") || a == QString::fromUtf8("Homologação");
    p.inicio = inicio;
    p.fim = fim;
    p.filial = filial.trimmed();
    // The batch number is copied for PorLote alone; the other two types leave it empty. The period
    // and the branch are set for all three.
    switch (tipo) {
    case TipoDePesquisa::PorLote:
        p.tipo = QStringLiteral("PorLote");
        p.lote = lote.trimmed();
        p.mensagemVazia = QString::fromUtf8("Nenhum Lote localizado com este número...");
        break;
    case TipoDePesquisa::AguardandoEnvio:
        p.tipo = QStringLiteral("AguardandoEnvio");
        p.mensagemVazia = QString::fromUtf8("Não há Registros com Status Aguardando Envio (Sefaz) neste período...");
        break;
    case TipoDePesquisa::Rejeitados:
        p.tipo = QStringLiteral("Rejeitados");
        p.mensagemVazia = QString::fromUtf8("Não há Registros Reitados neste período...");
        break;
    }
    return p;
}

// Returns the new count instead of keeping one: the caller passes its current number and stores
// the result. With 3 marked, a click on an unmarked, re-sendable row gives 4. On a row that may
// not be sent, the count goes to 4 and back to 3, the row ends unmarked and the message is filled.
CliqueNaLinha clicaNaLinha(data::ClientDataSet &ds, const QString &coluna, int marcadas)
{
    CliqueNaLinha r{marcadas, {}};
    if (!ds.active() || ds.isEmpty())
        return r;
    bool marcouAgora = false;
    if (coluna.toUpper() == QLatin1String("MARCADA")) {
        const bool marcada = campoDoLote(ds, "Marcada") == QLatin1String("SIM");
        marcaLinha(ds, !marcada);
        r.marcadas += marcada ? -1 : 1;
        marcouAgora = !marcada;
    }
    if (!podeReenviar(ds)) {
        // Takes back just the mark this click added; a click that removed a mark has already
        // lowered the count.
        if (marcouAgora)
            --r.marcadas;
        marcaLinha(ds, false);
        r.mensagem = QString::fromUtf8("O status atual deste documento não permite mais Envio para o SEFAZ!") + u'\r' +
                     QStringLiteral("Status do documento -> ") + campoDoLote(ds, "DescricaoDoErro");
    }
    return r;
}

void tiraSelecao(data::ClientDataSet &ds)
{
    // The bookmark is checked again before use, since the walk posts each row. The controls stay
    // disabled meanwhile, so the grid does not follow the cursor.
    const data::Bookmark atual = ds.getBookmark();
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next())
        marcaLinha(ds, false);
    if (atual && ds.bookmarkValid(atual))
        ds.gotoBookmark(atual);
    ds.enableControls();
}

int selecionaTudo(data::ClientDataSet &ds)
{
    const data::Bookmark atual = ds.getBookmark();
    tiraSelecao(ds);
    ds.disableControls();
    int marcadas = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        // Rows beyond the limit are written too, as "NAO". With 60 re-sendable rows the first 50
        // in dataset order are marked and the last 10 are not.
        const bool marca = marcadas < MaximoDoLote && podeReenviar(ds);
        marcaLinha(ds, marca);
        if (marca)
            ++marcadas;
    }
    if (atual && ds.bookmarkValid(atual))
        ds.gotoBookmark(atual);
    ds.enableControls();
    return marcadas;
}

void preencheListaDoLote(data::ClientDataSet &ctes, data::ClientDataSet &lista, const QString &versaoManualCTe)
{
    // the number is blanked for the grid only: the bill keeps it on the server
    ctes.fieldByName(QStringLiteral("Conhecimento"))->setRequired(false);
    ctes.disableControls();
    for (ctes.first(); !ctes.eof(); ctes.next()) {
        lista.append();
        // The copy into the list comes before the blanking below; in the other order the list
        // would lose the number as well.
        for (const char *c : {"FilialLancamento", "Controle", "Conhecimento", "DACTE", "NumeroDoLote", "ReEnvia"})
            gravaNaLinha(lista, c, ctes.fieldByName(QLatin1String(c))->value());
        gravaNaLinha(lista, "VersaoManualCTe", versaoManualCTe.trimmed());
        gravaNaLinha(lista, "RazaoRemetente", ctes.fieldByName(QStringLiteral("RazaoSocialRemetente"))->value());
        gravaNaLinha(lista, "RazaoDestinatario", ctes.fieldByName(QStringLiteral("RazaoSocialDestinatario"))->value());
        lista.post();
        ctes.edit();
        ctes.fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("NAO"));
        if (campoDoLote(ctes, "CodigoDoErroCte") == QLatin1String("000"))
            ctes.fieldByName(QStringLiteral("Conhecimento"))->setAsString(QString());
        ctes.post();
    }
    ctes.first();
    ctes.enableControls();
}

// The status decision is statusPermiteRetorno's; this walk collects the "Controle" of the accepted
// rows and then goes back to the row that was current.
QStringList linhasParaRetorno(data::ClientDataSet &ds, ModoDeRetorno modo)
{
    QStringList out;
    const data::Bookmark atual = ds.getBookmark();
    for (ds.first(); !ds.eof(); ds.next())
        if (statusPermiteRetorno(campoDoLote(ds, "CodigoDoErroCte"), modo))
            out << campoDoLote(ds, "Controle");
    if (atual && ds.bookmarkValid(atual))
        ds.gotoBookmark(atual);
    return out;
}

// The rows the batch's deletion sends: neither "100" nor "101", as the grid shows them (the
// server keeps, on its own reading, the documents SEFAZ holds).
QStringList linhasParaExclusao(data::ClientDataSet &ds)
{
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString s = campoDoLote(ds, "CodigoDoErroCte");
        if (s != QLatin1String("100") && s != QLatin1String("101"))
            out << campoDoLote(ds, "Controle");
    }
    return out;
}

// Changes the current row alone, in one edit. Since "ReEnvia" becomes "SIM", clicaNaLinha and
// selecionaTudo will accept the row again.
void marcaLinhaRetornada(data::ClientDataSet &ds)
{
    ds.edit();
    gravaNaLinha(ds, "CodigoDoErroCte", QStringLiteral("000"));
    for (const char *c : {"DACTE", "NumeroDoRecibo", "NumeroDoLote", "NumeroDoProtocolo"})
        gravaNaLinha(ds, c, QString());
    gravaNaLinha(ds, "DescricaoDoErro", QStringLiteral("Aguardando Envio para o SEFAZ"));
    gravaNaLinha(ds, "ReEnvia", QStringLiteral("SIM"));
    ds.post();
}

} // namespace cv::cte

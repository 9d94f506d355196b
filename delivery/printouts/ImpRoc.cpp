/*
 * Prints one ROC in three steps: open the two data sets for an occurrence, copy their rows into a
 * plain DadosDoRoc, and hand that to the layout with a print job. Abre must succeed before Dados
 * is called, since the history is read without a check that it is open. Failures of the server are
 * shown where they are caught, so the printing function just returns.
 */
#include "delivery/printouts/ImpRoc.h"

#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/ConsultasDeOcorrencias.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/FrotaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

namespace cv::delivery {

TForm_ImpRoc::TForm_ImpRoc(remote::ConnectionBroker *operacional, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Form_ImpRoc"));
    remote::ConnectionBroker *b = brokerOperacional(operacional);
    // Both sets are children of this object and are freed with it; they share one broker and
    // provider and differ only in their command text.
    for (data::ClientDataSet **ds : {&ClientDataSet_Roc, &ClientDataSet_RocHst}) {
        *ds = new data::ClientDataSet(this);
        (*ds)->setRemoteServer(b);
        (*ds)->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    }
    ClientDataSet_Roc->setObjectName(QStringLiteral("ClientDataSet_Roc"));
    ClientDataSet_Roc->setCommandText(QString::fromUtf8(consulta::RocParaImpressao));
    ClientDataSet_RocHst->setObjectName(QStringLiteral("ClientDataSet_RocHst"));
    ClientDataSet_RocHst->setCommandText(QString::fromUtf8(consulta::HistoricoDoRoc));
}

bool TForm_ImpRoc::Abre(const QString &Filial, const QString &Lancamento)
{
    try {
        // Closing first makes each set run again with the new key. If the second fails, the first
        // stays open, so a false result must end the use of the rows.
        for (data::ClientDataSet *ds : {ClientDataSet_Roc, ClientDataSet_RocHst}) {
            ds->close();
            ds->setParam(QStringLiteral("Filial"), Filial.trimmed());
            ds->setParam(QStringLiteral("Lancamento"), Lancamento.trimmed());
            ds->open();
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

DadosDoRoc TForm_ImpRoc::Dados() const
{
    DadosDoRoc r;
    data::ClientDataSet *ds = ClientDataSet_Roc;
    // With no ROC row the result stays at its defaults, and the history is not read either.
    if (!ds->active() || ds->isEmpty())
        return r;
    const auto tx = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asString(); };
    const auto nr = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asFloat(); };
    const auto dt = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asDateTime(); };
    ds->first();
    r.filial = tx("Filial").trimmed();
    r.lancamento = tx("Lancamento").trimmed();
    r.filialRem = tx("FilialRem");
    r.siglaRem = tx("SiglaRem");
    r.loginRem = tx("LoginRem");
    r.filialDes = tx("FilialDes");
    r.siglaDes = tx("SiglaDes");
    r.loginDes = tx("LoginDes");
    r.descricao = tx("Descricao");
    r.dataDaOcorrencia = dt("DataDaOcorrencia");
    r.filialLancamento = tx("FilialLancamento").trimmed();
    r.conhecimento = tx("Conhecimento").trimmed();
    r.dataDeEmissao = dt("DataDeEmissao");
    r.razaoSocialRem = tx("RazaoSocialRem");
    r.cidadeRem = tx("CidadeRem").trimmed();
    r.ufRem = tx("UfRem");
    r.razaoSocialDes = tx("RazaoSocialDes");
    r.cidadeDes = tx("CidadeDes").trimmed();
    r.ufDes = tx("UfDes");
    r.cifFob = tx("CifFob");
    r.especie = tx("Especie");
    r.natureza = tx("Natureza");
    r.volumes = ds->fieldByName(QStringLiteral("VolumesCtrc"))->asInteger();
    r.peso = nr("PesoCtrc");
    r.pesoCubado = nr("PesoCubado");
    r.valorDaNota = nr("ValorDaNotaCtrc");
    r.freteTotal = nr("FreteTotal");
    // The occurrence and bill fields repeat on each row, so they were taken from the first; this
    // pass collects only the invoices. Two invoices mean two rows, one heading and two entries in
    // notas.
    for (; !ds->eof(); ds->next()) {
        // a bill without invoices comes as one row with none
        if (ds->fieldByName(QStringLiteral("NotaFiscal"))->isNull())
            continue;
        r.notas.append({tx("NotaFiscal").trimmed(), ds->fieldByName(QStringLiteral("VolumesNf"))->asInteger(), nr("PesoNf"),
                        nr("ValorDaNotaNf")});
    }
    ds->first();
    data::ClientDataSet *h = ClientDataSet_RocHst;
    for (h->first(); !h->eof(); h->next())
        r.historico << h->fieldByName(QStringLiteral("Historico"))->asString().trimmed();
    return r;
}

void ImprimeRoc(const QString &Filial, const QString &Lancamento, const QString &, const QString &, const QString &Visualizar,
                remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca)
{
    TForm_ImpRoc dados(operacional);
    if (!dados.Abre(Filial, Lancamento))
        return;
    // Separates an occurrence that does not exist from a server failure, which Abre has already
    // reported.
    if (dados.ClientDataSet_Roc->isEmpty()) {
        ui::showMessage(QString::fromUtf8("ROC %1/%2 não encontrado").arg(Filial.trimmed(), Lancamento.trimmed()));
        return;
    }
    const bool visualizar = Visualizar.trimmed() == QLatin1String("SIM");
    print::TextSettings s = ajustesDoRoc();
    s.preview.enabled = visualizar;
    print::TextJob job(s);
    job.open();
    // The dialog is asked for only in preview, and only after the job is open; a cancel abandons
    // the job instead of closing it, so no page is laid out.
    if (visualizar && !job.setup()) {
        job.abandon();
        return;
    }
    imprimeRoc(job, shell::Config().RazaoSocial, registers::DataDoServidor(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
               dados.Dados());
    job.close();
}

} // namespace cv::delivery

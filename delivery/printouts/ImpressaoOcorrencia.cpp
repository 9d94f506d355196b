/*
 * Reads one occurrence from the server and prints it to a text job. ImprimeOcorrencia finds or
 * creates the window, Abre makes the server prepare the occurrence and then opens the dataset, and
 * Dados copies the open row with its nested rows into a plain struct. The struct and the issuer's
 * data go to one of two layouts, chosen by the installation. Dados relies on an earlier Abre: with
 * the dataset closed it gives back an empty struct.
 */
#include "delivery/printouts/ImpressaoOcorrencia.h"

#include "delivery/Instalacao.h"
#include "delivery/occurrences/ConsultasDeLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/FrotaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <memory>

namespace cv::delivery {

TForm_ImpressaoOcorrencia::TForm_ImpressaoOcorrencia(remote::ConnectionBroker *licenca, QObject *parent)
    : QObject(parent), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    // ImprimeOcorrencia searches for this exact name; if the two differed, each print under the
    // same owner would add another window.
    setObjectName(QStringLiteral("Form_ImpressaoOcorrencia"));
    ClientDataSet_ConhecOcorrencia = new data::ClientDataSet(this);
    ClientDataSet_ConhecOcorrencia->setObjectName(QStringLiteral("ClientDataSet_ConhecOcorrencia"));
    ClientDataSet_ConhecOcorrencia->setRemoteServer(m_licenca);
    ClientDataSet_ConhecOcorrencia->setProviderName(QLatin1String(ProviderConhecOcorrencia));
}

// The order matters: the old rows are closed, PesquisaOcorrencia sets up the occurrence on the
// server, and the open then fetches it. An occurrence that does not exist still answers true, with
// an empty dataset.
bool TForm_ImpressaoOcorrencia::Abre(const QString &Filial, const QString &Lancamento)
{
    try {
        ClientDataSet_ConhecOcorrencia->close();
        m_licenca->appServer().call(QStringLiteral("PesquisaOcorrencia"), {Filial.trimmed(), Lancamento.trimmed()});
        ClientDataSet_ConhecOcorrencia->open();
    } catch (const data::RemoteError &e) {
        // Only a RemoteError becomes a message and false; another exception goes on to the caller.
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

// Although const, it moves the dataset's cursor to the first row.
DadosDoBoletim TForm_ImpressaoOcorrencia::Dados() const
{
    DadosDoBoletim d;
    data::ClientDataSet *ds = ClientDataSet_ConhecOcorrencia;
    if (!ds->active() || ds->isEmpty())
        return d;
    ds->first();
    const auto tx = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asString(); };
    // the sender's address type keeps the system's spelling of its column
    const auto parte = [&](const QString &s, const char *tipo) {
        // Joins column and party: "Cnpj" with "Remetente" reads CnpjRemetente. The joined bytes
        // live until the end of this statement, long enough for tx.
        const auto t = [&](const char *c) { return tx((QByteArray(c) + s.toLatin1()).constData()); };
        return ParteDoBoletim{t("Cnpj"), t("RazaoSocial"), tx(tipo), t("Endereco"), t("Numero"), t("Bairro"), t("Cidade"), t("Uf"), t("Cep")};
    };
    d.filial = tx("Filial").trimmed();
    d.lancamento = tx("Lancamento").trimmed();
    d.codigoDaOcorrencia = tx("CodigoDaOcorrencia");
    d.descricao = tx("Descricao").trimmed();
    d.dataDaOcorrencia = ds->fieldByName(QStringLiteral("DataDaOcorrencia"))->asDateTime();
    d.conhecimento = tx("Conhecimento").trimmed();
    d.dataDeEmissao = ds->fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime();
    d.remetente = parte(QStringLiteral("Remetente"), "TipoDeEnderecoRementente");
    d.destinatario = parte(QStringLiteral("Destinatario"), "TipoDeEnderecoDestinatario");
    d.cnpj = tx("Cnpj").trimmed();
    d.tipoDeEndereco = tx("TipoDeEndereco");
    d.endereco = tx("Endereco").trimmed();
    d.numero = tx("Numero").trimmed();
    d.cidade = tx("Cidade");
    d.cep = tx("Cep").trimmed();
    // Without a nested dataset the invoice list just stays empty.
    if (data::ClientDataSet *n = ds->fieldByName(QLatin1String(NotasDaOcorrencia))->nestedDataSet()) {
        if (!n->active())
            n->open();
        for (n->first(); !n->eof(); n->next())
            d.notas.append({n->fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed(),
                            n->fieldByName(QStringLiteral("Volumes"))->asInteger(), n->fieldByName(QStringLiteral("Peso"))->asFloat(),
                            n->fieldByName(QStringLiteral("ValorDaNota"))->asFloat()});
    }
    if (data::ClientDataSet *h = ds->fieldByName(QLatin1String(HistoricoDaOcorrencia))->nestedDataSet()) {
        if (!h->active())
            h->open();
        for (h->first(); !h->eof(); h->next())
            d.historico << h->fieldByName(QStringLiteral("Historico"))->asString().trimmed();
    }
    return d;
}

// With an owner the window stays as its child and serves the next print; without one it lives only
// for this call. A window found keeps the broker it was built with, so here `licenca` then serves
// the server's date alone.
void ImprimeOcorrencia(const QString &Filial, const QString &Lancamento, QObject *dono, remote::ConnectionBroker *licenca)
{
    TForm_ImpressaoOcorrencia *janela = dono ? dono->findChild<TForm_ImpressaoOcorrencia *>(QStringLiteral("Form_ImpressaoOcorrencia")) : nullptr;
    std::unique_ptr<TForm_ImpressaoOcorrencia> propria;
    if (!janela) {
        janela = new TForm_ImpressaoOcorrencia(licenca, dono);
        if (!dono)
            propria.reset(janela);
    }
    // Abre has already shown the server's message, so nothing is added.
    if (!janela->Abre(Filial, Lancamento))
        return;
    // Tested before the job opens, so an unknown occurrence starts no print.
    if (janela->ClientDataSet_ConhecOcorrencia->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Ocorrência %1/%2 não encontrada").arg(Filial.trimmed(), Lancamento.trimmed()));
        return;
    }
    const shell::TConfig &cfg = shell::Config();
    // Decided before the job is built, because both the job's settings and the layout depend on
    // it.
    const bool aviso = instalacao::avisoDePendenciaNaOcorrencia(cfg.NomeFantasia);
    print::TextJob job(ajustesDoBoletim(Lancamento, aviso));
    job.open();
    // the closing date is the server's, not the workstation's
    const EmissorDoBoletim e{cfg.RazaoSocial, cfg.Uf, cfg.Cidade, cfg.Login, registers::DataDoServidor(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))};
    if (aviso)
        imprimeAvisoDePendencia(job, e, janela->Dados());
    else
        imprimeBoletim(job, e, janela->Dados());
    job.close();
}

} // namespace cv::delivery

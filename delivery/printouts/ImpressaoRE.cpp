/*
 * Gathers what the delivery-list layouts print, so that they work on copied records and not on
 * open datasets. carregaLista keeps the trimmed key, has the server select the list and opens the
 * list, its items and the delivery count. dados then uses that key and those open datasets, runs
 * the remaining look-ups and returns the whole as one DadosDaRE. It is meant to follow a
 * carregaLista that answered Carregada. One holder, reached through Form_ImpressaoRE, serves print
 * after print.
 */
#include "delivery/printouts/ImpressaoRE.h"

#include "delivery/Instalacao.h"
#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/printouts/ConsultasDaImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Config.h"

#include <QCoreApplication>
#include <QPointer>

namespace cv::delivery {

namespace {

// A QPointer turns null by itself when the holder is deleted, which is how Form_ImpressaoRE knows
// it must create a new one.
QPointer<TForm_ImpressaoRE> g_formImpressaoRE;

// Copies the current row, so the record outlives the cursor's next move and the closing of the
// dataset. A null field is still defined by name, with an invalid QVariant as its value.
Registro registroAtual(const data::ClientDataSet &ds)
{
    Registro r;
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const data::Field *f = ds.field(i);
        r.define(f->fieldName(), f->isNull() ? QVariant() : f->value());
    }
    return r;
}

// Parameters are named by position: the list {filial, serie, numero} fills P0, P1 and P2, so the
// SQL passed here must use those names. Clearing them first keeps an earlier query's parameters
// out when the dataset is shared.
void abre(data::ClientDataSet &ds, const char *sql, const QVariantList &p)
{
    ds.close();
    ds.params().clear();
    ds.setCommandText(QString::fromUtf8(sql));
    for (int i = 0; i < p.size(); ++i)
        ds.setParam(QStringLiteral("P%1").arg(i), p[i]);
    ds.open();
}

} // namespace

// Builds the datasets and their settings; apart from the form series, nothing is opened until a
// list is loaded.
TForm_ImpressaoRE::TForm_ImpressaoRE(remote::ConnectionBroker *operacional) : m_operacional(brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_ImpressaoRE"));
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_RelacaoDeEntrega =
        data::conjuntoNomeado(this, "ClientDataSet_RelacaoDeEntrega", m_operacional, "DataSetProvider_RelacaoDeEntrega");
    // Both nested sets hang on the list's dataset, so their rows come with the list and have no
    // command of their own here.
    ClientDataSet_RelacaoDeEntregaObs = data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_RelacaoDeEntregaObs",
                                                               "ClientDataSet_RelacaoDeEntregaObs");
    ClientDataSet_RelacaoDeEntregaCnh = data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_RelacaoDeEntregaCnh",
                                                               "ClientDataSet_RelacaoDeEntregaCnh");
    ClientDataSet_ImpressaoCnhCol = data::conjuntoNomeado(this, "ClientDataSet_ImpressaoCnhCol", m_operacional, geral);
    for (const auto &[nome, expressao] : {std::pair{"ValorDaNotaTotal", "Sum(ValorDaNota)"}, std::pair{"TotalDeConhecimento", "Count(*)"},
                                          std::pair{"PesoTotal", "Sum(Peso)"}, std::pair{"TotalVolumes", "Sum(Volumes)"}})
        ClientDataSet_ImpressaoCnhCol->addAggregate({QLatin1String(nome), QLatin1String(expressao), {}});
    ClientDataSet_ImpressaoCnhCol->setAggregatesActive(true);
    // Set once and kept for each load, since carregaLista changes only the command and its
    // parameters.
    ClientDataSet_ImpressaoCnhCol->setFilter(QStringLiteral("Ocorrencias=0"));
    ClientDataSet_ImpressaoCnhCol->setFiltered(true);
    ClientDataSet_Filial = data::conjuntoNomeado(this, "ClientDataSet_Filial", m_operacional, geral);
    ClientDataSet_QtdeEntrega = data::conjuntoNomeado(this, "ClientDataSet_QtdeEntrega", m_operacional, geral);
    ClientDataSet_NotaFiscal = data::conjuntoNomeado(this, "ClientDataSet_NotaFiscal", m_operacional, geral);
    ClientDataSet_Geral = data::conjuntoNomeado(this, "ClientDataSet_Geral", m_operacional, geral);
    ClientDataSet_FormularioSerie = data::conjuntoNomeado(this, "ClientDataSet_FormularioSerie", m_operacional, geral);
    ClientDataSet_FormularioSerie->setCommandText(QString::fromUtf8(consulta::FormularioSerieDaImpressao));
    ClientDataSet_FormularioSerie->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    // Opened here for the session's branch; carregaLista and dados do not reopen it. If this
    // throws, the constructor fails, the session pointer stays null and the next Form_ImpressaoRE
    // call tries again.
    ClientDataSet_FormularioSerie->open();
}

// NaoEncontrada returns before the items are opened, so they stay closed; SemItens leaves the list
// and the empty items open.
TForm_ImpressaoRE::Carga TForm_ImpressaoRE::carregaLista(const QString &filial, const QString &serie, const QString &relacaoDeEntrega)
{
    // Kept in members because dados builds its queries from the same key.
    m_filial = filial.trimmed();
    m_serie = serie.trimmed();
    m_numero = relacaoDeEntrega.trimmed();
    ClientDataSet_RelacaoDeEntrega->close();
    ClientDataSet_ImpressaoCnhCol->close();
    // The key goes by reference, so the queries below use the members as they stand after the
    // call. The call must come before the open, which reads the list it selected.
    m_operacional->appServer().call(QStringLiteral("ConsultaRelacaoDeEntrega"),
                                    {QStringLiteral("3"), QStringLiteral("PK"), remote::Arg::ref(m_filial), remote::Arg::ref(m_serie),
                                     remote::Arg::ref(m_numero), QString(), QString()});
    ClientDataSet_RelacaoDeEntrega->open();
    if (ClientDataSet_RelacaoDeEntrega->isEmpty())
        return Carga::NaoEncontrada;
    data::ClientDataSet &itens = *ClientDataSet_ImpressaoCnhCol;
    itens.params().clear();
    itens.setCommandText(QString::fromUtf8(consulta::ItensDaImpressao));
    itens.setParam(QStringLiteral("Filial"), m_filial);
    itens.setParam(QStringLiteral("Serie"), m_serie);
    itens.setParam(QStringLiteral("RelacaoDeEntrega"), m_numero);
    itens.open();
    abre(*ClientDataSet_QtdeEntrega, consulta::QtdeEntregaDaImpressao, {m_filial, m_serie, m_numero});
    if (itens.isEmpty())
        return Carga::SemItens;
    return Carga::Carregada;
}

// Runs many queries, most of them on one shared dataset, so each result is copied out before the
// next query replaces it.
DadosDaRE TForm_ImpressaoRE::dados()
{
    const shell::TConfig &cfg = shell::Config();
    DadosDaRE d;
    const QVariantList chave{m_filial, m_serie, m_numero};
    data::ClientDataSet &lista = *ClientDataSet_RelacaoDeEntrega;
    d.lista = registroAtual(lista);
    for (ClientDataSet_RelacaoDeEntregaObs->first(); !ClientDataSet_RelacaoDeEntregaObs->eof(); ClientDataSet_RelacaoDeEntregaObs->next())
        d.observacoes << ClientDataSet_RelacaoDeEntregaObs->fieldByName(QStringLiteral("Observacao"))->asString();
    data::ClientDataSet &itens = *ClientDataSet_ImpressaoCnhCol;
    for (itens.first(); !itens.eof(); itens.next())
        d.itens << registroAtual(itens);
    // Puts the cursor back on the first item after the loop ran it to the end.
    itens.first();
    // The count is the first column of its query; no row counts as 0.
    d.totalDeEntrega = ClientDataSet_QtdeEntrega->isEmpty() ? 0 : ClientDataSet_QtdeEntrega->field(0)->asInteger();

    // The letterhead follows the branch written in the list, not the session's. With no row found,
    // d.filial stays an empty record.
    abre(*ClientDataSet_Filial, consulta::FilialDaImpressao, {lista.fieldByName(QStringLiteral("Filial"))->asString().trimmed()});
    if (!ClientDataSet_Filial->isEmpty())
        d.filial = registroAtual(*ClientDataSet_Filial);
    // Columns 0 and 1 make the item key and column 2 is the invoice number.
    abre(*ClientDataSet_NotaFiscal, consulta::PrimeirasNotasDaImpressao, chave);
    for (ClientDataSet_NotaFiscal->first(); !ClientDataSet_NotaFiscal->eof(); ClientDataSet_NotaFiscal->next())
        d.primeiraNota.insert(chaveDoItem(ClientDataSet_NotaFiscal->field(0)->asString(), ClientDataSet_NotaFiscal->field(1)->asString()),
                              ClientDataSet_NotaFiscal->field(2)->asString().trimmed());

    data::ClientDataSet &g = *ClientDataSet_Geral;
    // Runs one query on the shared dataset and hands over a copy of each row. The callback must
    // not use `g` itself, as that would disturb the loop.
    const auto paraCada = [&](const char *sql, const QVariantList &p, const std::function<void(const Registro &)> &f) {
        abre(g, sql, p);
        for (g.first(); !g.eof(); g.next())
            f(registroAtual(g));
    };
    abre(g, consulta::ParesDaImpressao, chave);
    d.pares = g.recordCount();
    // Cut to 8 characters and then trimmed: "ABC1234" followed by three blanks becomes "ABC1234"
    // and one blank, then "ABC1234".
    const QString placa = lista.fieldByName(QStringLiteral("Placa"))->asString().left(8).trimmed();
    g.close();
    g.params().clear();
    // This query names its parameter Placa, so it is set up by hand and not through abre, which
    // would call it P0.
    g.setCommandText(QString::fromUtf8(consulta::TipoEMarcaDoVeiculo));
    g.setParam(QStringLiteral("Placa"), placa);
    g.open();
    if (!g.isEmpty()) {
        d.tipoDoVeiculo = g.field(0)->asString();
        d.marcaDoVeiculo = g.field(1)->asString();
    }
    // Stored under the trimmed CNPJ; destinatarioDaColeta trims the same way before it searches.
    paraCada(consulta::DestinatariosDasColetas, chave,
             [&](const Registro &r) { d.destinatarios.insert(r.texto(QStringLiteral("Cnpj")).trimmed(), r); });
    // If the query breaks off halfway, the rows already read stay in the map; layout "0001" tests
    // the flag first and then uses none of them.
    try {
        paraCada(consulta::PesosCubadosDaImpressao, chave, [&](const Registro &r) {
            d.pesosCubados.insert(chaveDoItem(r.texto(QStringLiteral("FilialLancamento")), r.texto(QStringLiteral("Controle"))),
                                  r.numero(QStringLiteral("PesoCubado")));
        });
    } catch (const std::exception &) {
        // the cubed weight is a nicety of the form: without it the column stays empty
        d.pesosCubadosFalharam = true;
    }
    paraCada(consulta::EnderecosDeColetaDaImpressao, chave,
             [&](const Registro &r) { d.enderecosDeColeta.insert(r.texto(QStringLiteral("Cnpj")).trimmed(), r); });
    paraCada(consulta::ColetasDaImpressao, chave, [&](const Registro &r) {
        d.coletas.insert(chaveDoItem(r.texto(QStringLiteral("FilialLancamento")), r.texto(QStringLiteral("Controle"))), r);
    });
    // freteCarreteiro searches with this same key of FilialLancamento and Controle.
    paraCada(consulta::FretesCarreteiroDaImpressao, chave, [&](const Registro &r) {
        d.fretesCarreteiro.insert(chaveDoItem(r.texto(QStringLiteral("FilialLancamento")), r.texto(QStringLiteral("Controle"))), r);
    });
    paraCada(consulta::CampanhasDaImpressao, chave, [&](const Registro &r) {
        d.campanhas.insert(chaveDoItem(r.texto(QStringLiteral("FilialLancamento")), r.texto(QStringLiteral("Controle"))), r);
    });
    abre(g, consulta::SiglaDaFilial, {lista.fieldByName(QStringLiteral("Filial"))->asString().trimmed()});
    if (!g.isEmpty())
        d.siglaDaFilialDaLista = g.field(0)->asString();
    // Filled only where the installation prints campaigns; topoDaRE uses it for session branch
    // "02".
    if (instalacao::campanhasNaRelacaoImpressa(cfg.NomeFantasia))
        d.razaoSocialDaSegundaFilial = instalacao::razaoSocialDaFilial02NaRelacao();
    g.close();
    g.params().clear();
    g.setCommandText(QString::fromUtf8(consulta::FreteDaRE));
    g.setParam(QStringLiteral("Filial"), m_filial);
    g.setParam(QStringLiteral("Serie"), m_serie);
    g.setParam(QStringLiteral("RelacaoDeEntrega"), m_numero);
    try {
        g.open();
        // Keeps two cases apart: no row or a null gives 0.0, while a failed query gives no value
        // at all.
        d.freteDaRE = g.isEmpty() || g.field(0)->isNull() ? 0.0 : g.field(0)->asFloat();
    } catch (const std::exception &) {
        // "0004" prints no freight line then
        d.freteDaRE.reset();
    }
    g.close();
    g.params().clear();
    g.setCommandText(QString::fromUtf8(consulta::DiariaDoVeiculo));
    // The daily rate is looked up for the session's branch and the list's plate, unlike the
    // freight above, which uses the list's key.
    g.setParam(QStringLiteral("Filial"), cfg.Filial);
    g.setParam(QStringLiteral("Placa"), placa);
    g.open();
    // No row or a null leaves the rate unset, and temDiaria then hides its cells; a stored 0
    // counts as a rate.
    if (!g.isEmpty() && !g.field(0)->isNull())
        d.diaria = g.field(0)->asFloat();
    g.close();

    // Print time comes from the server's clock, so it does not depend on the workstation's.
    d.impressoEm = m_operacional->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    d.login = cfg.Login;
    d.filialDaSessao = cfg.Filial;
    d.siglaDaSessao = cfg.Sigla;
    d.instalacao = cfg.NomeFantasia;
    return d;
}

// `operacional` counts only on the call that creates the holder; later calls return the existing
// one whatever they pass.
TForm_ImpressaoRE &Form_ImpressaoRE(remote::ConnectionBroker *operacional)
{
    if (!g_formImpressaoRE) {
        g_formImpressaoRE = new TForm_ImpressaoRE(operacional);
        // Without an application object there is no quit signal to hook, and the holder stays
        // until LiberaForm_ImpressaoRE.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formImpressaoRE.data(),
                             &QObject::deleteLater);
    }
    return *g_formImpressaoRE;
}

// Harmless when there is no holder, since deleting null does nothing. References obtained earlier
// from Form_ImpressaoRE are invalid afterwards.
void LiberaForm_ImpressaoRE() { delete g_formImpressaoRE.data(); }

} // namespace cv::delivery

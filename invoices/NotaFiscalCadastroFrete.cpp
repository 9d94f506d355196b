// The entry's freight side: the guards of the freight buttons, the calculation from the payer's
// or a general table, the route choice, the quotation, the informed freight, the pickup fee and
// the batch of bills waiting for a freight. History rows of a stored bill go to the server at
// once; a new bill's rows and the pickup-fee link travel with its confirm.

#include "freight/Frete.h"
#include "freight/Instalacao.h"
#include "freight/LocalizaRota.h"
#include "freight/Consultas.h"
#include "freight/telas/ConsultarCotacao.h"
#include "freight/telas/InformaFrete.h"
#include "freight/telas/TabelaGeral.h"
#include "invoices/BaixaAutomaticaDeColeta.h"
#include "invoices/Consultas.h"
#include "invoices/FreteDoLancamento.h"
#include "invoices/Instalacao.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/server/FreteNoConfirma.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/os/IniFile.h"
#include "shell/Config.h"
#include "shell/HostIni.h"

#include <QCborArray>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>

namespace cv::invoices {

using data::ClientDataSet;
namespace qf = consultaDoFrete;
namespace cdf = server::complementoDoFrete;

namespace {

QString utfDoFrete(const char *t) { return QString::fromUtf8(t); }

// Gives 0 for a closed or empty dataset and for a field it does not have, so the copying loops
// below can name a field without checking each source first.
double numeroDoFrete(ClientDataSet *ds, const char *campo)
{
    if (!ds->active() || ds->isEmpty())
        return 0;
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asFloat() : 0;
}

// A field the dataset lacks is skipped without an error, so a misspelt name goes unnoticed. The
// edit state is not checked: callers put the dataset in edit mode first.
void poeNoFrete(ClientDataSet *ds, const char *campo, const QVariant &v)
{
    if (data::Field *f = ds->findField(QLatin1String(campo)))
        f->setValue(v);
}

// Closed, empty, missing, null and blank all count as null here. The quotation lock relies on it:
// a FilialCotacao holding only spaces does not lock the bill.
bool campoNuloNoFrete(ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return !f || f->isNull() || f->asString().trimmed().isEmpty();
}

// The freight figures of a TFrete by the row's field names.
struct CampoDoFrete {
    // Pairs a column name with a pointer to the matching TFrete member, so one loop can copy in
    // either direction between the bill and the structure.
    const char *nome;
    double freight::TFrete::*valor;
};
using F = freight::TFrete;
// A figure added here or in the taxes below is picked up by the calculation result and by the
// informed freight, both when the window is filled and when it is written back. The quotation list
// is separate and has to be extended by itself.
constexpr CampoDoFrete kComponentesDoFrete[] = {
    {"FretePeso", &F::FretePeso},           {"FreteValor", &F::FreteValor},
    {"FretePercentual", &F::FretePercentual}, {"FretePesoExcedente", &F::FretePesoExcedente},
    {"FreteCat", &F::FreteCat},             {"FreteDespacho", &F::FreteDespacho},
    {"FretePorNotaFiscal", &F::FretePorNotaFiscal}, {"FreteTaxas", &F::FreteTaxas},
    {"FreteGris", &F::FreteGris},           {"FretePedagio", &F::FretePedagio},
    {"FreteSeguro", &F::FreteSeguro},       {"FreteColeta", &F::FreteColeta},
    {"FreteEntrega", &F::FreteEntrega},     {"FreteOutros", &F::FreteOutros},
};
constexpr CampoDoFrete kImpostosDoFrete[] = {
    {"FreteIcmsIss", &F::FreteIcmsIss},     {"FreteBaseDeCalculo", &F::FreteBaseDeCalculo},
    {"FreteIcms", &F::FreteIcms},           {"FreteIss", &F::FreteIss},
    {"FreteTotal", &F::FreteTotal},         {"FreteTotalSubstituicao", &F::FreteTotalSubstituicao},
    {"FreteAliquotaIcms", &F::FreteAliquotaIcms}, {"FreteAliquotaIss", &F::FreteAliquotaIss},
    {"FreteAdeme", &F::FreteAdeme},
};
// What a quotation item hands to the bill.
constexpr const char *kCamposDaCotacao[] = {
    "FretePeso",  "FreteValor",  "FretePercentual", "FretePesoExcedente", "FreteCat",          "FreteDespacho",
    "FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FretePedagio", "FreteSeguro", "FreteColeta", "FreteEntrega",
    "FreteOutros", "FreteBaseDeCalculo", "FreteTotal", "FreteIcmsIss", "FreteAliquotaIcms", "FreteAliquotaIss", "FreteIss",
    "FreteIcms"};

} // namespace

// --- wiring ---------------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::montaFrete()
{
    // Binds a button to an action and stops exceptions from leaving the Qt slot. SilentAbort is
    // caught ahead of the general handler, so it ends the action without a message.
    auto liga = [this](QPushButton *b, void (TForm_NotaFiscalCadastro::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] {
            try {
                (this->*acao)();
            } catch (const data::SilentAbort &) {
            } catch (const std::exception &e) {
                ui::showMessage(QString::fromUtf8(e.what()));
            }
        });
    };
    // The same action hangs on several buttons, so each handler reads the bill and the form's
    // state and never which button was pressed.
    for (QPushButton *b : {BitBtn_F12Calcular, BitBtn_F12CalcularComplementar, BitBtn_Calcular})
        liga(b, &TForm_NotaFiscalCadastro::BitBtn_CalcularFreteClick);
    for (QPushButton *b : {BitBtn_F11TabGeral, BitBtn_F11TabGeralComplementar, BitBtn_TabelaGeral})
        liga(b, &TForm_NotaFiscalCadastro::BitBtn_TabelaGeralClick);
    for (QPushButton *b : {BitBtn_Rotas, BitBtn_RotasComplementar, BitBtn_TodasRotas})
        liga(b, &TForm_NotaFiscalCadastro::BitBtn_RotasClick);
    for (QPushButton *b : {BitBtn_Cotacao, BitBtn_CotacaoComplementar, BitBtn_FreteCombinado})
        liga(b, &TForm_NotaFiscalCadastro::BitBtn_FreteCombinadoClick);
    for (QPushButton *b : {BitBtn_InformarFrete, BitBtn_InformarFreteComplementar})
        liga(b, &TForm_NotaFiscalCadastro::BitBtn_InformarFreteClick);
    liga(BitBtn_CalcularFrete, &TForm_NotaFiscalCadastro::BitBtn_CalculoFreteClick);
    for (ui::DBComboBox *b : {DBComboBox_CifFob, DBComboBox_RedespachoCifFob}) {
        // a choice by the user changes the value, then counts as the click
        connect(b, &QComboBox::activated, this, [this] {
            // The change handler runs first, clearing the observations that belonged to the old
            // choice; the click handler then moves the payer to the other party.
            DBComboBox_CifFobChange();
            DBComboBox_CifFobClick();
        });
        ui::onFieldExit(b, [this] { DBComboBox_CifFobExit(); });
    }
    // The signal can come without a field, hence the null test. Whichever code writes the payer's
    // CNPJ, the payer's data and name on screen follow through here.
    connect(ClientDataSet_Conhecimento, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (f && f->fieldName() == QLatin1String("CnpjResponsavelPeloFrete") && ClientDataSet_Conhecimento->active())
            ClientDataSet_ConhecimentoCnpjResponsavelPeloFreteChange();
    });
    connect(ToolButton_Calculadora, &QToolButton::clicked, this, [this] { dxBarButton_CalculadoraClick(); });
}

// --- history ----------------------------------------------------------------------------------------

bool TForm_NotaFiscalCadastro::conhecimentoNovo() const
{
    // A bill is new in two stages: while its row is still being inserted, and after it is posted
    // locally but not yet applied. Testing the state alone would treat the second stage as stored
    // and send a key the server does not have.
    ClientDataSet *c = ClientDataSet_Conhecimento;
    return c->state() == data::DataSetState::Insert || (!c->isEmpty() && c->updateStatus() == data::UpdateStatus::Inserted);
}

void TForm_NotaFiscalCadastro::GravaHistoricoDoFrete(const QString &texto)
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // Without a bill the text is dropped, since there is no key to attach it to.
    if (!c->active() || c->isEmpty())
        return;
    // a new bill's key is a placeholder until its confirm: the confirm writes the row
    if (conhecimentoNovo()) {
        // The texts keep their order here until complementoDoFrete hands them to the confirm.
        HistoricoDoFretePendente.append(texto);
        return;
    }
    // A stored bill's row is written at once and does not wait for the confirm, so cancelling the
    // bill's changes afterwards does not take it back. A server error goes up to the caller.
    m_operacional->appServer().call(QLatin1String(server::MetodoGravaHistoricoDoConhecimento),
                                    {campo(c, "FilialLancamento").trimmed(), campo(c, "Controle").trimmed(), texto});
}

// Adds to the confirm's packet only what was gathered for this bill. It is const and clears
// nothing: limpaFreteDoLancamento does that, so a confirm that fails can be tried again with the
// same data.
void TForm_NotaFiscalCadastro::complementoDoFrete(QCborMap &extra) const
{
    if (!HistoricoDoFretePendente.isEmpty())
        extra.insert(QLatin1String(cdf::Historico), QCborArray::fromStringList(HistoricoDoFretePendente));
    // The pickup key is sent as a whole or not at all; half a key would identify no pickup.
    if (!TaxaDeColetaFilial.isEmpty() && !TaxaDeColetaControle.isEmpty()) {
        extra.insert(QLatin1String(cdf::TaxaDeColetaFilial), TaxaDeColetaFilial);
        extra.insert(QLatin1String(cdf::TaxaDeColetaControle), TaxaDeColetaControle);
    }
}

// Has to run when the bill is given up or replaced, or the next confirm would carry this bill's
// history texts and pickup link.
void TForm_NotaFiscalCadastro::limpaFreteDoLancamento()
{
    HistoricoDoFretePendente.clear();
    TaxaDeColetaFilial.clear();
    TaxaDeColetaControle.clear();
}

// --- guards --------------------------------------------------------------------------------------------

QString TForm_NotaFiscalCadastro::VerificaRestricaoDoRemetente()
{
    // Only the exact text SIM blocks; a blank flag or an empty sender dataset passes. A block also
    // writes a history row, so calling this is not a mere query: each call on a blocked sender
    // adds another row.
    if (campo(ClientDataSet_Remetente, "BloqueioIndividual").trimmed() != QLatin1String("SIM"))
        return QStringLiteral("OK");
    GravaHistoricoDoFrete(historicoDeRestricao(ParteRestrita::Remetente));
    return QStringLiteral("Erro");
}

QString TForm_NotaFiscalCadastro::VerificaRestricaoDoDestinatario()
{
    if (campo(ClientDataSet_Destinatario, "BloqueioIndividual").trimmed() != QLatin1String("SIM"))
        return QStringLiteral("OK");
    GravaHistoricoDoFrete(historicoDeRestricao(ParteRestrita::Destinatario));
    return QStringLiteral("Erro");
}

QString TForm_NotaFiscalCadastro::VerificaRestricaoDoConsignatario(const QString &cnpj)
{
    // The consignee has no dataset of its own on the form, so the flag is queried by CNPJ.
    // Anything other than SIM, including no value, passes.
    if (primeiroValor(qf::BloqueioDoCliente, {{QStringLiteral("Cnpj"), cnpj.trimmed()}}).trimmed() != QLatin1String("SIM"))
        return QStringLiteral("OK");
    GravaHistoricoDoFrete(historicoDeRestricao(ParteRestrita::Consignatario));
    return QStringLiteral("Erro");
}

// Carries out one guard step: true means the step passed, false that the button's action must
// stop. Except for the confirm and the open quotation, a step that returns false has already shown
// its message here.
bool TForm_NotaFiscalCadastro::passoDaGuarda(PassoDaGuarda passo)
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // Read anew at each step, because an earlier step, such as the confirm, may have changed the
    // bill.
    const QString pagador = campo(c, "CnpjResponsavelPeloFrete");
    switch (passo) {
    case PassoDaGuarda::Confirmar:
        // With no bill, or none of its changes waiting, there is nothing to confirm and the step
        // passes.
        if (!c->active() || c->isEmpty() || (!c->isEditing() && c->changeCount() == 0))
            return true;
        return ConfirmarConhecimento();
    // This step never stops the button. Its result is left in m_taxaDoBotao for
    // BitBtn_InformarFreteClick to pick up.
    case PassoDaGuarda::TaxaDeColeta: taxaDeColetaDoBotao(); return true;
    case PassoDaGuarda::TravaDaCotacao:
        if (campoNuloNoFrete(c, "FilialCotacao"))
            return true;
        ui::showMessage(mensagemDaTravaDaCotacao(campo(c, "FilialCotacao"), campo(c, "ControleCotacao")));
        return false;
    // The result is inverted: true from CotacaoEmAberto means the user turned to a quotation, so
    // the calculation that was about to start must not go on. It is so even when the user picks no
    // item.
    case PassoDaGuarda::CotacaoEmAberto: return !CotacaoEmAberto(pagador, QStringLiteral("NAO"));
    case PassoDaGuarda::RestricaoDoRemetente:
        if (VerificaRestricaoDoRemetente() == QLatin1String("OK"))
            return true;
        ui::showMessage(mensagemDeRestricao(ParteRestrita::Remetente));
        return false;
    case PassoDaGuarda::RestricaoDoDestinatario:
        if (VerificaRestricaoDoDestinatario() == QLatin1String("OK"))
            return true;
        ui::showMessage(mensagemDeRestricao(ParteRestrita::Destinatario));
        return false;
    case PassoDaGuarda::RestricaoDoConsignatario: {
        const QString p = pagador.trimmed();
        // Only a payer who is neither sender nor recipient is a consignee to be checked. Both
        // sides are trimmed, so padding in a stored CNPJ does not make a third party out of the
        // sender.
        if (p == campo(c, "CnpjRemetente").trimmed() || p == campo(c, "CnpjDestinatario").trimmed())
            return true;
        if (VerificaRestricaoDoConsignatario(p) == QLatin1String("OK"))
            return true;
        ui::showMessage(mensagemDeRestricao(ParteRestrita::Consignatario));
        return false;
    }
    case PassoDaGuarda::TravaDoCte:
        if (!travado())
            return true;
        ui::showMessage(utfDoFrete(MensagemTravaDoCte));
        return false;
    }
    return true;
}

bool TForm_NotaFiscalCadastro::guardasDoFrete(BotaoDoFrete botao)
{
    return executaGuardas(botao, [this](PassoDaGuarda p) { return passoDaGuarda(p); });
}

// --- calculation -------------------------------------------------------------------------------------

bool TForm_NotaFiscalCadastro::PrepararParaCalcular(const QString &tabelaGeral)
{
    // Finds the route, prices it and writes the figures into the bill. The caller sets
    // TabelaDoCalculo and EscolherRota beforehand. On false the bill may already be in edit mode,
    // but no freight figures were written and FreteCalculado keeps the value it had.
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // A bill being inserted is editable already and passes straight on; a closed or empty dataset
    // stays out of edit mode and fails the next test.
    if (c->state() == data::DataSetState::Browse && !c->isEmpty())
        c->edit();
    if (!c->isEditing())
        return false;
    // Runs before the Cfop field is read into the freight input further down.
    Cfop();

    const QString calculadoAte = campo(c, "CalculadoAte");
    // Only the first six characters of the region code enter the route search, here and for the
    // client's region.
    const QString regiaoDaFilial = primeiroValor(consulta::RegiaoDaFilialDestino,
                                                 {{QStringLiteral("P0"), campo(c, "FilialDestino")}, {QStringLiteral("P1"), calculadoAte}})
                                       .left(6);
    QString regiaoDoCliente = primeiroValor(consulta::CodigoDaRegiaoDoPagador, {{QStringLiteral("P0"), campo(c, "CnpjResponsavelPeloFrete")},
                                                                                {QStringLiteral("P1"), calculadoAte}});
    // The GENERICO region stands in only when the query gave a null string. A value that is
    // present but blank is not null and is kept as the payer's own.
    if (regiaoDoCliente.isNull())
        regiaoDoCliente = primeiroValor(consulta::CodigoDaRegiaoDoPagador,
                                        {{QStringLiteral("P0"), QStringLiteral("GENERICO")}, {QStringLiteral("P1"), calculadoAte}});
    regiaoDoCliente = regiaoDoCliente.left(6);

    freight::EntradaDaRota rota;
    rota.Tabela = TabelaDoCalculo;
    rota.FilialOrigem = campo(c, "FilialOrigem");
    rota.FilialDestino = campo(c, "FilialDestino");
    rota.UfDe = campo(ClientDataSet_CnhCalcularDeAte, "UfDe");
    rota.CidadeDe = campo(ClientDataSet_CnhCalcularDeAte, "CidadeDe");
    rota.UfAte = campo(ClientDataSet_CnhCalcularDeAte, "UfAte");
    rota.CidadeAte = campo(ClientDataSet_CnhCalcularDeAte, "CidadeAte");
    rota.Cep = campo(c, "CepParaSetorizar");
    rota.RegiaoDaFilialDestino = regiaoDaFilial;
    rota.CnpjRemetente = campo(c, "CnpjRemetente");
    rota.CifFob = campo(c, "CifFob");
    rota.RegiaoDoCliente = regiaoDoCliente;
    // With EscolherRota set, by the routes button, the search is asked to offer all the routes.
    rota.MostrarTodasAsRotas = EscolherRota;
    rota.TextoOrigem = cfg.Uf.trimmed() + QLatin1Char(' ') + cfg.Cidade.trimmed();
    rota.TextoDestino = campo(ClientDataSet_Destinatario, "Uf") + QLatin1Char(' ') + campo(ClientDataSet_Destinatario, "Cidade");
    rota.TabelaEscolhida = tabelaGeral;
    QString chave = freight::LocalizaRota(rota);
    // A second search, made only when the first found nothing and a table for unregistered clients
    // is configured. The origin text changes from the company's own city to the sender's; the
    // other search fields stay the same.
    if (chave.trimmed().isEmpty() && !TabelaDeNaoCadastrados.trimmed().isEmpty()) {
        rota.Tabela = TabelaDeNaoCadastrados;
        rota.TextoOrigem = campo(ClientDataSet_Remetente, "Uf") + QLatin1Char(' ') + campo(ClientDataSet_Remetente, "Cidade");
        chave = freight::LocalizaRota(rota);
    }
    if (chave.trimmed().isEmpty())
        return false;

    const QString cifFob = campo(c, "CifFob");
    // The table comes from the key that was found, not from TabelaDoCalculo, because the fallback
    // search may have answered from another table.
    const ChaveDaRota k = cortaChaveDaRota(chave);
    freight::EntradaDoFrete e;
    e.Tabela = k.tabela;
    e.Vigencia = k.vigencia;
    e.Rota = k.rota;
    e.UfDe = rota.UfDe;
    e.CidadeDe = rota.CidadeDe;
    e.UfAte = rota.UfAte;
    e.CidadeAte = rota.CidadeAte;
    e.Cfop = campo(c, "Cfop");
    e.NotaFiscalServico = campo(ClientDataSet_FilialOrigem, "NotaFiscalServico");
    e.CifFob = cifFob;
    e.ChaveDoDesconto = k.chaveDoDesconto;
    e.ClassificacaoDaOutraParte = ClassificacaoDaOutraParte;
    e.UfRemetente = campo(ClientDataSet_Remetente, "Uf");
    e.UfDestinatario = campo(ClientDataSet_Destinatario, "Uf");
    ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
    double volumes = 0, peso = 0, valor = 0;
    int notas = 0;
    if (nf->active()) {
        // The totals are summed by walking the invoice rows, which moves the cursor, so the
        // current row is remembered and restored. Two rows weighing 100 and 250.5 give a TotalPeso
        // of 350.5 and a QuantidadeDeNotas of 2.
        const int aqui = nf->recNo();
        for (nf->first(); !nf->eof(); nf->next()) {
            volumes += numeroDoFrete(nf, "Volumes");
            peso += numeroDoFrete(nf, "Peso");
            valor += numeroDoFrete(nf, "ValorDaNota");
            ++notas;
        }
        // A record number of 0 means there was no current row to return to.
        if (aqui > 0)
            nf->setRecNo(aqui);
    }
    e.TotalVolumes = volumes;
    e.TotalPeso = peso;
    e.TotalDaNota = valor;
    e.MetragemCubica = numeroDoFrete(c, "MetragemCubica");
    e.QuantidadeDeNotas = notas;
    // On failure nothing has been written to the bill yet. The result is fetched separately, and
    // only after a successful calculation.
    if (!freight::CalculaFrete(e))
        return false;
    escreveResultadoDoFrete(freight::ResultadoDoFrete());
    FreteCalculado = true;
    // Written for each successful calculation, whichever table priced it; the general table button
    // adds a row of its own after this one.
    GravaHistoricoDoFrete(utfDoFrete(HistoricoTabelaDoCliente));
    return true;
}

// The bill must be in edit mode already. Components and taxes are overwritten as a whole, zeros
// included, so no figure of an earlier calculation is left among them.
void TForm_NotaFiscalCadastro::escreveResultadoDoFrete(const freight::TFrete &r)
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    for (const CampoDoFrete &f : kComponentesDoFrete)
        poeNoFrete(c, f.nome, r.*f.valor);
    for (const CampoDoFrete &f : kImpostosDoFrete)
        poeNoFrete(c, f.nome, r.*f.valor);
    poeNoFrete(c, "TipoDeDocumento", r.TipoDeDocumento);
    // The cubic weight is only ever raised here: with 120 on the bill, a result of 150 is written,
    // while 200 on the bill stays 200.
    if (r.PesoCubado > numeroDoFrete(c, "PesoCubado"))
        poeNoFrete(c, "PesoCubado", r.PesoCubado);
    // The tariff key is stored in its four parts, so the bill tells which table, validity, route
    // and tariff priced it.
    const ChaveDaTarifa t = cortaChaveDaTarifa(r.ChaveDaTarifa);
    poeNoFrete(c, "Tabela", t.tabela);
    poeNoFrete(c, "Vigencia", t.vigencia);
    poeNoFrete(c, "Rota", t.rota);
    poeNoFrete(c, "Tarifa", t.tarifa);
    ObservacaoDoIcms(r.ObservacaoDoIcms);
}

void TForm_NotaFiscalCadastro::BitBtn_CalcularFreteClick()
{
    if (!guardasDoFrete(BotaoDoFrete::Calcular))
        return;
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // The payer's own table is looked up under its CNPJ, cut to 20 characters.
    TabelaDoCalculo = campo(c, "CnpjResponsavelPeloFrete").left(20);
    EscolherRota = false;
    // The result is not used: when no route is found the method still goes on to the batch or the
    // cubic weight.
    PrepararParaCalcular(QStringLiteral("NAO"));
    // In this search mode the click serves the batch. It returns at once because proximoDaFila may
    // have loaded another bill, which the cubic weight step below must not touch.
    if (ComboBox_Pesquisar->currentIndex() == 6) {
        proximoDaFila();
        return;
    }
    if (!c->active() || c->isEmpty())
        return;
    FatorDeCubagem = CubagemDaRota();
    if (!c->isEditing())
        c->edit();
    poeNoFrete(c, "PesoCubado", pesoCubadoDaCubagem(numeroDoFrete(c, "MetragemCubica"), FatorDeCubagem));
}

// The batch: the bill just calculated is stored and the next waiting one is loaded.
void TForm_NotaFiscalCadastro::proximoDaFila()
{
    // The batch moves on only when it is switched on and the freight was calculated; otherwise the
    // user stays on the bill that needs attention.
    if (!CheckBox_CalculoAutomatico->isChecked() || !FreteCalculado)
        return;
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // The key is taken before the confirm and the move through the list, since it is needed
    // afterwards to tell whether another bill was reached. Branch 01 and control 123 give 01123.
    const QString atual = campo(c, "FilialLancamento").trimmed() + campo(c, "Controle").trimmed();
    ConfirmarConhecimento();
    PageControl->setCurrentIndex(0);
    ClientDataSet *lista = ClientDataSet_Pesquisa;
    // At the last row the cursor stays where it is instead of running past the end.
    if (lista->active() && lista->recNo() < lista->recordCount())
        lista->next();
    // After the last bill the list still points to the one just stored, so equal keys mean the
    // batch is finished and nothing is loaded again.
    if (lista->active() && !lista->isEmpty()
        && campo(lista, "FilialLancamento").trimmed() + campo(lista, "Controle").trimmed() != atual)
        PosicionarRemetenteDestinatario();
    PageControl->setCurrentIndex(2);
}

void TForm_NotaFiscalCadastro::BitBtn_TabelaGeralClick()
{
    if (!guardasDoFrete(BotaoDoFrete::TabelaGeral))
        return;
    // When escolheTabelaGeral is set it answers in place of the window. An empty choice leaves the
    // bill and FreteCalculado as they were.
    const QString tabela = escolheTabelaGeral ? escolheTabelaGeral() : freight::EscolheTabelaGeral(false);
    if (tabela.isEmpty())
        return;
    TabelaDoCalculo = tabela.left(20);
    EscolherRota = false;
    // Cleared first so that the test after the calculation reflects this run; a flag left from an
    // earlier calculation would otherwise write a false history row.
    FreteCalculado = false;
    PrepararParaCalcular(QStringLiteral("SIM"));
    if (FreteCalculado)
        GravaHistoricoDoFrete(utfDoFrete(HistoricoTabelaGeral));
}

void TForm_NotaFiscalCadastro::BitBtn_RotasClick()
{
    if (!guardasDoFrete(BotaoDoFrete::Rotas))
        return;
    TabelaDoCalculo = campo(ClientDataSet_Conhecimento, "CnpjResponsavelPeloFrete").left(20);
    // This flag is the only difference from the payer's table search in BitBtn_CalcularFreteClick.
    // The other two calculating buttons set it back to false, so the choice does not linger.
    EscolherRota = true;
    PrepararParaCalcular(QStringLiteral("NAO"));
}

// --- quotation ------------------------------------------------------------------------------------------

bool TForm_NotaFiscalCadastro::CotacaoEmAberto(const QString &cnpjDoPagador, const QString &perguntar)
{
    // The server call comes before the list is opened, so the list shows the quotations as that
    // call leaves them.
    m_licenca->appServer().call(QStringLiteral("BaixarCotacao"));
    ClientDataSet *cot = ClientDataSet_Cotacao;
    // Closed first because the command text and the parameter are replaced for the new payer.
    cot->close();
    cot->setCommandText(QLatin1String(qf::CotacoesAbertasDoPagador));
    cot->setParam(QStringLiteral("CnpjDoCliente"), cnpjDoPagador);
    cot->open();
    if (cot->isEmpty())
        return false;
    // The argument reads the other way round: NAO makes this ask whether to use the quotation, and
    // SIM skips the question because the user pressed the quotation button. Declining returns
    // false, so the calculation goes on.
    if (perguntar == QLatin1String("NAO") && !ui::askYesNo(utfDoFrete(PerguntaCotacao)))
        return false;
    QStringList chave;
    if (consultaCotacao) {
        chave = consultaCotacao();
    } else {
        freight::TForm_ConsultarCotacao janela(m_licenca, this);
        janela.listaDoCliente(cnpjDoPagador);
        // Accepting the window is not enough: one marked as discarded gives no key. The key then
        // stays empty and no quotation is taken.
        if (ui::runModal(janela) == QDialog::Accepted && !janela.descartada()) {
            ClientDataSet *item = janela.ClientDataSet_CotacaoItem;
            chave = {campo(item, "FilialLancamento"), campo(item, "Controle"), campo(item, "Sequencia")};
        }
    }
    if (chave.size() == 3)
        tomaACotacao(chave.at(0).trimmed(), chave.at(1).trimmed(), chave.at(2).trimmed());
    // True means that the payer has open quotations and the user went to them, not that one was
    // taken over.
    return true;
}

// Copies one quotation item into the bill and confirms it. The quotation is found by branch and
// control, then the item by its sequence; if either is missing, the bill is left untouched.
void TForm_NotaFiscalCadastro::tomaACotacao(const QString &filial, const QString &controle, const QString &sequencia)
{
    ClientDataSet *cot = ClientDataSet_Cotacao, *item = ClientDataSet_CotacaoItem;
    bool achou = false;
    for (cot->first(); !cot->eof(); cot->next())
        if (campo(cot, "FilialLancamento").trimmed() == filial && campo(cot, "Controle").trimmed() == controle) {
            // Leaving the loop here keeps the cursor on the matching quotation while its items are
            // searched.
            achou = true;
            break;
        }
    if (!achou || !item->active())
        return;
    achou = false;
    for (item->first(); !item->eof(); item->next())
        if (campo(item, "Sequencia").trimmed() == sequencia) {
            achou = true;
            break;
        }
    if (!achou)
        return;
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (c->active() && !c->isEmpty() && !c->isEditing())
        c->edit();
    // With no bill to put in edit mode there is nowhere to write, and the confirm below must not
    // run either.
    if (!c->isEditing())
        return;
    // Item and bill use the same column names. A figure the item lacks is written as 0, while bill
    // figures outside the list, such as FreteAdeme, keep their value.
    for (const char *nome : kCamposDaCotacao)
        poeNoFrete(c, nome, numeroDoFrete(item, nome));
    // COTACAO replaces the name of a tariff table. The branch written next is what locks the bill:
    // from then on the TravaDaCotacao step refuses and the CIF/FOB change handler stops early.
    poeNoFrete(c, "Tabela", QStringLiteral("COTACAO"));
    poeNoFrete(c, "FilialCotacao", filial);
    poeNoFrete(c, "ControleCotacao", controle);
    // the quotation is closed by the confirm below, in the bill's own transaction
    GravaHistoricoDoFrete(utfDoFrete(HistoricoFreteCotacao));
    // The history text and the flag are set before the confirm; for a new bill the text waits in
    // the pending list, and this confirm is what carries it.
    FreteCalculado = true;
    ConfirmarConhecimento();
}

void TForm_NotaFiscalCadastro::BitBtn_FreteCombinadoClick()
{
    if (!guardasDoFrete(BotaoDoFrete::Cotacao))
        return;
    // The return value is not needed here: nothing follows that an open quotation would have to
    // stop.
    CotacaoEmAberto(campo(ClientDataSet_Conhecimento, "CnpjResponsavelPeloFrete"), QStringLiteral("SIM"));
}

// --- informed freight ---------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::BitBtn_InformarFreteClick()
{
    // Cleared before the guards, because the fee is set by one of their steps and a value from an
    // earlier click must not reach this window.
    m_taxaDoBotao = 0;
    if (!guardasDoFrete(BotaoDoFrete::InformarFrete))
        return;
    const shell::TConfig &cfg = shell::Config();
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->active() || c->isEmpty()) {
        ui::showMessage(utfDoFrete(MensagemSemRegistroParaInformar));
        return;
    }
    if (!c->isEditing())
        c->edit();
    Cfop();
    // The rate is zeroed before the current figures are collected, so the window opens with it at
    // 0. It depends on the company's own state and on the choice shown in the combo box.
    if (c->isEditing() && cfg.Uf.trimmed() == QLatin1String("BA") && DBComboBox_CifFob->currentText() == QLatin1String("CIF"))
        poeNoFrete(c, "FreteAliquotaIcms", 0.0);

    freight::EntradaInformaFrete e;
    e.UfDe = campo(ClientDataSet_CnhCalcularDeAte, "UfDe");
    e.CidadeDe = campo(ClientDataSet_CnhCalcularDeAte, "CidadeDe");
    e.UfAte = campo(ClientDataSet_CnhCalcularDeAte, "UfAte");
    e.CidadeAte = campo(ClientDataSet_CnhCalcularDeAte, "CidadeAte");
    e.Cfop = campo(c, "Cfop");
    e.NotaFiscalServico = campo(ClientDataSet_FilialOrigem, "NotaFiscalServico");
    e.CifFob = campo(c, "CifFob");
    e.ClassificacaoDaOutraParte = ClassificacaoDaOutraParte;
    e.UfRemetente = campo(ClientDataSet_Remetente, "Uf");
    e.UfDestinatario = campo(ClientDataSet_Destinatario, "Uf");
    e.CnpjResponsavelPeloFrete = campo(c, "CnpjResponsavelPeloFrete");
    // The bill's present figures are handed over as the starting values of the window.
    for (const CampoDoFrete &f : kComponentesDoFrete)
        e.atual.*f.valor = numeroDoFrete(c, f.nome);
    for (const CampoDoFrete &f : kImpostosDoFrete)
        e.atual.*f.valor = numeroDoFrete(c, f.nome);
    // Has to follow the loops, which have just filled FreteColeta from the bill. With 30 on the
    // bill and a fee of 45 from the guards, the window opens with 45; with no fee it opens with 0.
    e.atual.FreteColeta = m_taxaDoBotao;
    e.atual.TipoDeDocumento = campo(c, "TipoDeDocumento");
    const freight::BaseDoFreteInformado base{numeroDoFrete(c, "Peso"), numeroDoFrete(c, "PesoCubado"), numeroDoFrete(c, "ValorDaNota")};
    freight::TFrete r;
    // When informaFrete is set it answers in place of the window. A refusal ends here, before any
    // informed figure reaches the bill.
    const bool ok = informaFrete ? informaFrete(e, base, r) : freight::InformaFrete(e, base, r);
    if (!ok)
        return;
    // Edit mode is taken up again in case it ended while the window was open.
    if (c->active() && !c->isEmpty() && !c->isEditing())
        c->edit();
    if (!c->isEditing())
        return;
    for (const CampoDoFrete &f : kComponentesDoFrete)
        poeNoFrete(c, f.nome, r.*f.valor);
    for (const CampoDoFrete &f : kImpostosDoFrete)
        poeNoFrete(c, f.nome, r.*f.valor);
    poeNoFrete(c, "TipoDeDocumento", r.TipoDeDocumento);
    if (freight::instalacao::observacaoDeMinutaSubcontratada(cfg) && campo(c, "SerieDoConhecimento").trimmed() == QLatin1String("MINUTA"))
        ObservacaoDoIcms(r.ObservacaoDoIcms);
    // An informed freight is marked COTACAO too, but without FilialCotacao, so it does not engage
    // the quotation lock. Validity, route and tariff are blanked because no table row priced it;
    // old values would point to the wrong one.
    poeNoFrete(c, "Tabela", QStringLiteral("COTACAO"));
    for (const char *k : {"Vigencia", "Rota", "Tarifa"})
        poeNoFrete(c, k, QString());
    // With this setting the ICMS note replaces the text of the current observation row; a row is
    // appended only when there is none.
    if (instalacao::observacaoDoFreteInformado(cfg) && ClientDataSet_Observacao->active()) {
        ClientDataSet *o = ClientDataSet_Observacao;
        if (o->isEmpty())
            o->append();
        else if (!o->isEditing())
            o->edit();
        poeNoFrete(o, "Observacao", r.ObservacaoDoIcms);
        o->post();
    }
    // A total of zero or less does not count as a calculated freight: the figures stay on the
    // bill, but the flag is cleared and no history is written.
    if (r.FreteTotal > 0) {
        FreteCalculado = true;
        GravaHistoricoDoFrete(utfDoFrete(HistoricoFreteInformado));
    } else {
        FreteCalculado = false;
    }
}

// --- pickup fee ----------------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::taxaDeColetaDoBotao()
{
    // Zero is the starting point, so answering that the goods were not picked up leaves no fee.
    m_taxaDoBotao = 0;
    if (freight::instalacao::perguntaSeFoiColetada(shell::Config()) && !ui::askYesNo(utfDoFrete(PerguntaColetada)))
        return;
    try {
        // A server error here is swallowed on purpose of the guard step: the fee becomes 0 and the
        // button carries on without it.
        m_taxaDoBotao = CalculaTaxaDeColeta(CnpjRemetente());
    } catch (const data::RemoteError &) {
        m_taxaDoBotao = 0;
    }
}

// Works in two ways according to one setting: a fee looked up by weight, or the fee of a pending
// pickup the user picks. Only the second ties a pickup to the bill.
double TForm_NotaFiscalCadastro::CalculaTaxaDeColeta(const QString &cnpjRemetente)
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (freight::instalacao::perguntaSeFoiColetada(shell::Config())) {
        // The larger of the two weights decides the bracket: 80 real against 120 cubic looks up
        // 120. No value found means a fee of 0.
        const double peso = numeroDoFrete(c, "Peso"), cubado = numeroDoFrete(c, "PesoCubado");
        const QString v = primeiroValor(freight::consultas::ColetaPorPeso, {{QStringLiteral("Ate"), peso >= cubado ? peso : cubado}});
        return v.trimmed().isEmpty() ? 0 : v.toDouble();
    }
    ClientDataSet *lista = ClientDataSet_MostraColeta;
    lista->close();
    lista->setCommandText(QString::fromUtf8(qf::ColetasComTarifaDoRemetente));
    lista->setParam(QStringLiteral("CnpjRemetente"), cnpjRemetente.trimmed());
    lista->setParam(QStringLiteral("SituacaoDaColeta"), QStringLiteral("CANCELADA"));
    lista->setParam(QStringLiteral("CobrarTarifaDeColeta"), QStringLiteral("SIM"));
    lista->open();
    // Without pending pickups the fee is 0 and no window opens.
    if (lista->isEmpty())
        return 0;
    lista->first();
    const QString chave = escolheColetaPendente ? escolheColetaPendente() : EscolheColetaPendente(lista, ClientDataSet_Remetente, this);
    if (chave.trimmed().isEmpty())
        return 0;
    // The first two characters of the key are the branch and the rest is the control: 01000123
    // splits into 01 and 000123. A branch code of another length would break the split.
    const QString filial = chave.left(2).trimmed(), controle = chave.mid(2).trimmed();
    // tied on the server by the bill's confirm, so a cancel leaves no link behind
    if (c->active() && !c->isEmpty()) {
        if (!c->isEditing())
            c->edit();
        poeNoFrete(c, "ColetaFilial", filial);
        poeNoFrete(c, "ColetaControle", controle);
    }
    // Kept beside the bill's own columns because complementoDoFrete sends this pair with the
    // confirm.
    TaxaDeColetaFilial = filial;
    TaxaDeColetaControle = controle;
    // the fee as the pickup list read it from the pickup register
    m_coletaDaTarifa = {filial, controle};
    // Reset before the search, so a key that matches no row gives 0 rather than the fee of the
    // pickup chosen before.
    m_tarifaDeColeta = 0;
    for (lista->first(); !lista->eof(); lista->next())
        if (campo(lista, "FilialLancamento").trimmed() == filial && campo(lista, "Controle").trimmed() == controle) {
            m_tarifaDeColeta = numeroDoFrete(lista, "TarifaDeColeta");
            break;
        }
    return m_tarifaDeColeta;
}

freight::ChaveDaColeta TForm_NotaFiscalCadastro::ColetaDaTarifaDeColeta() const { return m_coletaDaTarifa; }
double TForm_NotaFiscalCadastro::TarifaDeColeta() const { return m_tarifaDeColeta; }

// --- CIF/FOB and the payer ---------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::DBComboBox_CifFobClick()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (c->active() && !c->isEmpty()) {
        if (!c->isEditing())
            c->edit();
        // CIF makes the sender the payer; any other text, a blank one included, makes it the
        // recipient. Writing the CNPJ fires recordChanged, which reloads the payer's data and the
        // name on screen.
        const char *parte = DBComboBox_CifFob->currentText() == QLatin1String("CIF") ? "CnpjRemetente" : "CnpjDestinatario";
        poeNoFrete(c, "CnpjResponsavelPeloFrete", campo(c, parte));
    }
    // The table is looked up by the payer, so a freight calculated for the previous one no longer
    // counts.
    FreteCalculado = false;
}

void TForm_NotaFiscalCadastro::DBComboBox_CifFobExit()
{
    const shell::TConfig &cfg = shell::Config();
    const QString cifFob = DBComboBox_CifFob->currentText();
    // The order of the tests matters: Calote() is called only when the blocking setting is on and
    // the choice is CIF or FOB. When it returns false, PermitirClienteDevedor decides whether the
    // focus moves on to the next field or back to this one.
    if (cfg.BloqueiaClienteDevedor.trimmed() == QLatin1String("SIM") && (cifFob == QLatin1String("CIF") || cifFob == QLatin1String("FOB"))
        && !Calote()) {
        if (cfg.PermitirClienteDevedor.trimmed() == QLatin1String("SIM"))
            DBEdit_Natureza->setFocus();
        else
            DBComboBox_CifFob->setFocus();
    }
    // Merely leaving the field asks for a new calculation, even when the choice did not change.
    FreteCalculado = false;
}

void TForm_NotaFiscalCadastro::DBComboBox_CifFobChange()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // These resets happen for any choice, before the quotation lock is looked at.
    DBComboBox_CTEAlterado->setCurrentText(QStringLiteral("NAO"));
    DBComboBox_Percentual->setCurrentText(QStringLiteral("100"));
    Panel_Icms->setVisible(false);
    // A bill tied to a quotation keeps its observations: the handler shows the lock message and
    // leaves before clearing them.
    if (!campoNuloNoFrete(c, "FilialCotacao")) {
        ui::showMessage(mensagemDaTravaDaCotacao(campo(c, "FilialCotacao"), campo(c, "ControleCotacao")));
        return;
    }
    const QString cifFob = DBComboBox_CifFob->currentText();
    if (c->isEditing() && (cifFob == QLatin1String("CIF") || cifFob == QLatin1String("FOB"))) {
        ClientDataSet *o = ClientDataSet_Observacao;
        if (o->active()) {
            const int mantidas = instalacao::mantemPrimeiraObservacao(shell::Config()) ? 1 : 0;
            // Rows are numbered from 1, and each removal moves the next one up, so the same
            // position is deleted until only the kept rows remain. With three rows and one kept,
            // row 2 is removed twice.
            while (o->recordCount() > mantidas) {
                o->setRecNo(mantidas + 1);
                o->remove();
            }
        }
        // Only a bill still being inserted gets the redespacho choice filled in; on later edits
        // the value already there is kept.
        if (c->state() == data::DataSetState::Insert)
            poeNoFrete(c, "RedespachoCifFob", cifFob);
    }
}

void TForm_NotaFiscalCadastro::ClientDataSet_ConhecimentoCnpjResponsavelPeloFreteChange()
{
    // The payer's row is reopened first, since the label takes its name from it.
    reabre(ClientDataSet_ResponsavelPeloFrete, consulta::ResponsavelPeloFrete, {campo(ClientDataSet_Conhecimento, "CnpjResponsavelPeloFrete")});
    Label_PagadorNome->setText(campo(ClientDataSet_ResponsavelPeloFrete, "RazaoSocial").trimmed());
}

// --- batch list and calculator ---------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::BitBtn_CalculoFreteClick()
{
    // The list is limited to the configured branch. The focus goes to the control field only when
    // mostraPesquisa returns false, so the user can type one.
    if (!mostraPesquisa(qf::AguardandoCalculo,
                        {{QStringLiteral("FilialLancamento"), shell::Config().Filial.trimmed()},
                         {QStringLiteral("SituacaoDoCalculoDoFrete"), QStringLiteral("AGUARDANDO CALCULO")}},
                        "Controle não encontrado"))
        MaskEdit_Controle->setFocus();
}

void TForm_NotaFiscalCadastro::dxBarButton_CalculadoraClick()
{
    // the desktop's calculator differs per workstation: Host.Ini names it
    const QString programa =
        os::IniFile(shell::caminhoDoHostIni()).readString(QStringLiteral("Programas"), QStringLiteral("Calculadora")).trimmed();
    // A workstation with no program configured gets its own message, distinct from the one for a
    // program that fails to start. The calculator is started detached, so it outlives this
    // application.
    if (programa.isEmpty())
        ui::showMessage(utfDoFrete(MensagemSemCalculadora));
    else if (!QProcess::startDetached(programa, {}))
        ui::showMessage(utfDoFrete(MensagemCalculadoraNaoIniciou) + programa);
}

} // namespace cv::invoices

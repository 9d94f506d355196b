/*
 * Turns the ticked entry invoices of one sender into a single freight bill. The screen loads the
 * sender's unbilled invoices into a dataset whose tick column lives only on the workstation, then
 * copies the rows into plain structs for the calculation. The calculation groups the ticked rows,
 * resolves payer, cities and region by small queries, finds the route, prices the group's totals
 * and returns either a refusal text or a positional argument list. That list goes to the
 * Promocional server, while queries and the cubage factor go through the Logistica one. The
 * calculation takes its queries, and optionally its route and freight engines, as callbacks, so it
 * touches no widget.
 */
#include "loads/orders/GerarConhecimento.h"
#include "loads/orders/FreteDaEstacao.h"

#include "freight/Frete.h"
#include "freight/LeitorDoPrograma.h"
#include "freight/LocalizaRota.h"
#include "freight/NotaEmLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::loads::orders {

namespace {

// Needed for the accented messages and titles: their literals are UTF-8, which QLatin1String would
// turn into wrong characters.
QString u8g(const char *t) { return QString::fromUtf8(t); }

// The invoice list of one sender: the branch's entry invoices that no bill links yet. The three
// last columns are the workstation's own ticks, never written back.
constexpr auto NotasSemConhecimento =
    "Select nfe.FilialLancamento, nfe.Controle, nfe.SerieDaNotaFiscal, nfe.NotaFiscal, nfe.Emissao, nfe.Cliente as CnpjCliente, "
    "nfe.Remetente as CnpjRemetente, nfe.Destinatario as CnpjDestinatario, Cli.RazaoSocial as CliRazaoSocial, "
    "Rem.RazaoSocial as RemRazaoSocial, Des.Fantasia as DesFantasia, Des.Cep as DesCep, nfe.FreteCifFob, nfe.QuantidadeDeVolumes, "
    "nfe.PesoBruto, nfe.PesoCubado, nfe.Cubagem, nfe.ClasseCFOP, nfe.CFOP, nfe.TotalDaNota, Rem.Uf as remUF, Des.Uf as desUF, "
    "Rem.ClassificacaoFiscal as RemClassFiscal, Des.ClassificacaoFiscal as DesClassFiscal, 'NAO' as Selecionado, "
    "'SIM' as Paletizado, 'SIM' as CobrarDescarga From NotaFiscalDeEntrada nfe left join Cliente Cli on Cli.Cnpj=nfe.Cliente "
    "left join Cliente Rem on Rem.Cnpj=nfe.Remetente left join Cliente Des on Des.Cnpj=nfe.Destinatario "
    "Where nfe.FilialLancamento=:FilialLancamento and Remetente=:Remetente and not exists (Select 1 From "
    "NotaFiscalEntradaConhecimento k where k.NfeFilialLancamento=nfe.FilialLancamento and k.NfeControle=nfe.Controle)";
constexpr auto FatorDoCliente = "Select FatorDeCubagem From Cliente where Cnpj=:Cnpj";
constexpr auto MascaraDoCnpj = "99.999.999/9999-99;1;_";

// A column absent from the dataset reads as empty instead of failing, so a misspelt name goes
// unnoticed. The trim matters to callers that compare the result exactly with SIM or NAO.
QString campo(const data::ClientDataSet *ds, const char *nome)
{
    const auto *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}
// An absent column reads as 0, the same as a stored zero.
double numero(const data::ClientDataSet *ds, const char *nome)
{
    const auto *f = ds->findField(QLatin1String(nome));
    return f ? f->asFloat() : 0.0;
}

} // namespace

namespace {

// Warehouse goods and received files come with no pickup order, so no pickup fee, and the bill
// is not split.
class ConhecimentoDoGrupo : public freight::NotaEmLancamento {
public:
    explicit ConhecimentoDoGrupo(QString remetente) : m_remetente(std::move(remetente)) {}
    int FatorDivisorio() const override { return 1; }
    QString SerieDoConhecimento() const override { return QStringLiteral("UNI"); }
    QString CodigoDoProduto() const override { return {}; }
    QString CnpjRemetente() const override { return m_remetente; }
    double CalculaTaxaDeColeta(const QString &) override { return 0; }
    freight::ChaveDaColeta ColetaDoConhecimento() const override { return {}; }
    freight::ChaveDaColeta ColetaDaTarifaDeColeta() const override { return {}; }
    double TarifaDeColeta() const override { return 0; }

private:
    QString m_remetente;
};

} // namespace

// The caller owns the result and must keep it alive while a route or freight context points to it,
// because those contexts are given the bare pointer.
std::unique_ptr<freight::NotaEmLancamento> notaSemColeta(const QString &remetente)
{
    return std::make_unique<ConhecimentoDoGrupo>(remetente);
}

// The result is not the caller's to delete. An installed reader wins; the operational one is asked
// for only when there is none, and the route step below is prepared for an exception from this
// call.
freight::LeitorDeTabelaDeFrete *leitorDoCalculo()
{
    if (freight::LeitorDeTabelaDeFrete *l = freight::leitorDoFrete())
        return l;
    return &freight::leitorOperacional();
}


// Only code 2 means FOB. Anything else, a blank included, counts as CIF, so the sender pays: " 2 "
// gives true, "1" and "" give false.
bool freteFob(const QString &freteCifFob) { return freteCifFob.trimmed() == u"2"; }

// Walks the list in screen order and stops at the first refusal. An empty recusa is the sign of
// success; on a refusal the notes and totals gathered so far stay in the result and must not be
// used.
Agrupamento agrupaNotas(const QList<NotaParaAgrupar> &lista)
{
    Agrupamento g;
    for (const NotaParaAgrupar &n : lista) {
        if (!n.selecionado)
            continue;
        // The order of the ticked rows matters here. Cubages 1.2 then 0 are accepted with a total
        // of 1.2, while 0 then 1.2 is refused at once.
        if (g.notas.isEmpty()) {
            // only the first ticked invoice is asked for its cubage: the others follow it
            if (n.cubagem <= 0) {
                g.recusa = u8g("Cubagem nao foi lançada");
                return g;
            }
        } else {
            // Comparing with the last accepted note is enough: each one before it passed the same
            // test, so the whole group shares one sender and one recipient.
            const NotaParaAgrupar &ultima = g.notas.last();
            if (ultima.cnpjRemetente.trimmed() + ultima.cnpjDestinatario.trimmed() != n.cnpjRemetente.trimmed() + n.cnpjDestinatario.trimmed()) {
                g.recusa = u8g("Estas notas nao podem ser agrupadas");
                return g;
            }
        }
        g.notas.append(n);
        g.volumes += n.volumes;
        g.pesoBruto += n.pesoBruto;
        g.totalDaNota += n.totalDaNota;
        g.cubagem += n.cubagem;
    }
    // Reached with no notes when the list is empty or nothing is ticked, so a successful group has
    // at least one note and its first one can be read without a test.
    if (g.notas.isEmpty())
        g.recusa = u8g("Registro correspondente nao encontrado");
    return g;
}

// Works in a fixed order: group, payer, cities, region, route, freight, arguments. Each failure
// returns early with recusa filled and argumentos still empty. fontes.valor must be set, as it is
// called without a test; the other two callbacks may be left empty, and the freight engine is then
// called directly.
CalculoDoConhecimento calculaConhecimento(const QList<NotaParaAgrupar> &lista, const FontesDoCalculo &fontes)
{
    CalculoDoConhecimento r;
    const Agrupamento g = agrupaNotas(lista);
    if (!g.recusa.isEmpty()) {
        r.recusa = g.recusa;
        return r;
    }
    // The first ticked note speaks for the group: CIF or FOB, states, fiscal classes, palletising
    // and the bill's main invoice number come from it. Only the totals and the note count come
    // from the whole group.
    const NotaParaAgrupar &lider = g.notas.first();
    const shell::TConfig &cfg = shell::Config();
    // An empty answer stands for both "no row" and "blank value"; the tests below treat the two
    // alike.
    const auto valor = [&](const char *sql, const QList<std::pair<QString, QString>> &p) { return fontes.valor(QLatin1String(sql), p).trimmed(); };
    const QString empresa = valor("Select Empresa From FILIAL Where Filial=:Filial", {{QStringLiteral("Filial"), cfg.Filial}});
    // The leading digit of the CFOP for outgoing operations: SP to RJ gives 6 (interstate), SP to
    // SP gives 5 (within the state).
    const QString classeCfop = lider.desUF.trimmed() != lider.remUF.trimmed() ? QStringLiteral("6") : QStringLiteral("5");
    const bool fob = freteFob(lider.freteCifFob);
    // Names whose freight table and regions are used, which is not always who pays: the directed
    // FOB case below changes this value but leaves the classification and the bill's payer with
    // the recipient.
    QString pagadorDaRegiao = fob ? lider.cnpjDestinatario : lider.cnpjRemetente;
    const QString classificacao = (fob ? lider.desClassFiscal : lider.remClassFiscal).trimmed();
    // a FOB freight the sender directs is priced on the sender's table
    if (fob && !valor("Select PropriaOuFobDirigido From TabelaDeFreteRota where Tabela=:Tabela and PropriaOuFobDirigido='DIRIGIDO'",
                      {{QStringLiteral("Tabela"), lider.cnpjRemetente}})
                    .isEmpty())
        pagadorDaRegiao = lider.cnpjRemetente;
    if (classificacao.isEmpty()) {
        r.recusa = u8g("Classificação fiscal não definida, cálculo não será processado.");
        return r;
    }
    // The state is part of the lookup because towns in different states can share a name.
    const char *cidade = "Select CodigoDaCidade From CIDADE where Cidade = :P0 and Uf = :P1";
    // The origin is the city of the session's branch, not the sender's own city.
    const QString origem = valor(cidade, {{QStringLiteral("P0"), cfg.Cidade.trimmed()}, {QStringLiteral("P1"), cfg.Uf.trimmed()}});
    // City, state and postal code are read from the recipient's client record. An unknown city
    // leaves destino empty without stopping here; the region and branch lookups then run with an
    // empty code.
    const QString cidadeDes = valor("Select Cidade From CLIENTE where Cnpj = :P0", {{QStringLiteral("P0"), lider.cnpjDestinatario}});
    const QString ufDes = valor("Select Uf From CLIENTE where Cnpj = :P0", {{QStringLiteral("P0"), lider.cnpjDestinatario}});
    const QString cepDes = valor("Select Cep From CLIENTE where Cnpj = :P0", {{QStringLiteral("P0"), lider.cnpjDestinatario}});
    const QString destino = valor(cidade, {{QStringLiteral("P0"), cidadeDes}, {QStringLiteral("P1"), ufDes}});
    const char *regiao = "Select CodigoDaRegiao From RegioesNomeCidade where Cliente=:P0 and CodigoDaCidade=:P1";
    QString regiaoDoCliente = valor(regiao, {{QStringLiteral("P0"), pagadorDaRegiao}, {QStringLiteral("P1"), destino}});
    // A payer with no region of its own for this city falls back to the regions kept under
    // GENERICO.
    if (regiaoDoCliente.isEmpty())
        regiaoDoCliente = valor(regiao, {{QStringLiteral("P0"), QStringLiteral("GENERICO")}, {QStringLiteral("P1"), destino}});
    regiaoDoCliente = regiaoDoCliente.left(6);

    // the route on the payer's table from the session's branch to the branch serving the
    // recipient's city, then the freight of the group's totals on it
    freight::EntradaDaRota rota;
    rota.Tabela = pagadorDaRegiao;
    rota.FilialOrigem = cfg.Filial;
    // Min reduces the answer to one branch when several serve the same city.
    rota.FilialDestino =
        valor("Select Min(Filial) From CidadeAtendidaPelaFilial where CodigoDaCidade=:P0", {{QStringLiteral("P0"), destino}});
    rota.UfDe = cfg.Uf.trimmed();
    rota.CidadeDe = cfg.Cidade.trimmed();
    rota.UfAte = ufDes;
    rota.CidadeAte = cidadeDes;
    rota.Cep = cepDes;
    rota.CnpjRemetente = lider.cnpjRemetente;
    rota.CifFob = fob ? QStringLiteral("FOB") : QStringLiteral("CIF");
    rota.RegiaoDoCliente = regiaoDoCliente;
    rota.TextoOrigem = rota.UfDe + u' ' + rota.CidadeDe;
    rota.TextoDestino = ufDes + u' ' + cidadeDes;
    // Declared outside the branches below because both the route and the freight contexts keep a
    // plain pointer to it; it has to live until the freight is calculated.
    const auto conhecimento = notaSemColeta(lider.cnpjRemetente.trimmed());
    QString chave;
    if (fontes.localizaRota) {
        chave = fontes.localizaRota(rota);
    } else {
        freight::ContextoDaRota contexto;
        // A failure to get the reader becomes a refusal text like the others, so the caller has a
        // single way to report it. The route search itself runs outside this try.
        try {
            contexto.leitor = leitorDoCalculo();
        } catch (const std::exception &erro) {
            r.recusa = QString::fromUtf8(erro.what());
            return r;
        }
        contexto.escolha = freight::escolhaDeRota();
        contexto.nota = conhecimento.get();
        chave = freight::LocalizaRota(rota, contexto);
    }
    if (chave.trimmed().isEmpty()) {
        r.recusa = u8g("Rota não definida, cálculo não será processado.");
        return r;
    }
    freight::EntradaDoFrete e;
    // The route key is cut by position: table 0 to 19, validity 20 to 22, route 23 to 27, discount
    // key 28 to 55. It must not be trimmed first, since padding inside it holds the later parts in
    // place.
    e.Tabela = chave.mid(0, 20);
    e.Vigencia = chave.mid(20, 3);
    e.Rota = chave.mid(23, 5);
    // The discount part is taken only when it is complete. A key of 28 characters, or of 40, gives
    // an empty discount key; one of 56 gives its last 28.
    e.ChaveDoDesconto = chave.size() >= 56 ? chave.mid(28, 28) : QString();
    e.UfDe = rota.UfDe;
    e.CidadeDe = rota.CidadeDe;
    e.UfAte = rota.UfAte;
    e.CidadeAte = rota.CidadeAte;
    e.CifFob = rota.CifFob;
    e.ClassificacaoDaOutraParte = classificacao;
    // These are the states of sender and recipient as registered, whereas UfDe above is the
    // branch's state; the two differ when the branch collects in another state.
    e.UfRemetente = lider.remUF.trimmed();
    e.UfDestinatario = lider.desUF.trimmed();
    // The engine prices the group as one shipment: notes of 100 and 250 kg go in as 350 kg with a
    // note count of 2, not as two freights added up.
    e.TotalVolumes = g.volumes;
    e.TotalPeso = g.pesoBruto;
    e.TotalDaNota = g.totalDaNota;
    e.MetragemCubica = g.cubagem;
    e.QuantidadeDeNotas = g.notas.size();
    freight::TFrete f;
    bool calculou = false;
    if (fontes.calculaFrete) {
        calculou = fontes.calculaFrete(e, f);
    } else {
        freight::ContextoDoFrete contexto;
        contexto.leitor = leitorDoCalculo();
        contexto.nota = conhecimento.get();
        calculou = freight::CalculaFrete(e, contexto, f);
    }
    if (!calculou) {
        r.recusa = u8g("Rota não definida, cálculo não será processado.");
        return r;
    }
    const double cubagem = g.cubagem <= 0 ? g.pesoBruto / 300.0 : g.cubagem;
    // The rate key has parts of 20, 3, 5 and 5 characters, 33 in all. Padding a shorter key on the
    // right gives each slice sent below its full width.
    const QString tarifa = f.ChaveDaTarifa.leftJustified(33);
    // Taken again from CIF or FOB rather than from pagadorDaRegiao: a directed FOB freight is
    // priced on the sender's table, yet the recipient is still billed.
    const QString pagador = fob ? lider.cnpjDestinatario : lider.cnpjRemetente;
    const QDate hoje = QDate::currentDate();
    // The server call is positional, so order and count are a contract. This first block fills
    // positions 0 to 15; the same day is sent for all three dates.
    r.argumentos = {lider.filialLancamento, lider.controle, lider.filialLancamento, hoje, hoje, hoje, lider.cnpjRemetente,
                    lider.cnpjDestinatario, pagador, rota.CifFob, QStringLiteral("ESPECIE"), g.volumes, g.pesoBruto, f.PesoCubado,
                    cubagem, g.totalDaNota};
    // These 21 amounts fill positions 16 to 36 in exactly this order. They are all doubles, so a
    // swapped pair would raise no type error and simply land in the wrong place.
    for (double v : {f.FretePeso, f.FreteValor, f.FretePercentual, f.FretePesoExcedente, f.FreteCat, f.FreteDespacho,
                     f.FretePorNotaFiscal, f.FreteTaxas, f.FreteGris, f.FretePedagio, f.FreteSeguro, f.FreteColeta, f.FreteEntrega,
                     f.FreteOutros, f.FreteIcmsIss, f.FreteBaseDeCalculo, f.FreteAliquotaIcms, f.FreteIcms, f.FreteAliquotaIss,
                     f.FreteIss, f.FreteTotal})
        r.argumentos.append(v);
    // Fills positions 37 to 54. The empty string between destino and the branch sits at position
    // 49 and only holds the place of the refusal text, which Calcular passes by reference.
    r.argumentos += QList<QVariant>{classeCfop, classificacao, QStringLiteral("FRETE CALCULADO"), tarifa.mid(0, 20), tarifa.mid(20, 3),
                                    tarifa.mid(23, 5), tarifa.mid(28, 5), lider.notaFiscal, lider.serie, cepDes, origem, destino,
                                    QString(), cfg.Filial, empresa, cfg.Login,
                                    lider.paletizado ? QStringLiteral("SIM") : QStringLiteral("NAO"),
                                    // the server zones the bill it stores: no key is sent
                                    QString()};
    // The last argument, position 55, lists the grouped notes, the leading one included. A row's
    // values match the fields by position, so both loops must keep the same order.
    data::DataPacket grupo;
    for (const char *n : {"FilialLancamento", "Controle", "Remetente", "Destinatario", "SerieDaNotaFiscal", "NotaFiscal"})
        grupo.fields.append(data::FieldDef{QLatin1String(n)});
    for (const NotaParaAgrupar &n : g.notas)
        grupo.rows.append({n.filialLancamento, n.controle, n.cnpjRemetente, n.cnpjDestinatario, n.serie, n.notaFiscal});
    r.argumentos.append(QVariant::fromValue(grupo));
    return r;
}

// Either broker may be left null; brokerDaTela is given the name of the connection the screen
// needs with it. Widgets and the dataset are children of the window and are destroyed with it.
TForm_GerarConhecimento::TForm_GerarConhecimento(remote::ConnectionBroker *logistica, remote::ConnectionBroker *promocional,
                                                 QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))),
      m_promocional(shell::brokerDaTela(promocional, QStringLiteral("Promocional")))
{
    setObjectName(QStringLiteral("Form_GerarConhecimento"));
    setWindowTitle(u8g("Lançamento de Conhecimentos"));
    // Closing the window deletes it, so it must be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_NotaFiscal = new data::ClientDataSet(this);
    ClientDataSet_NotaFiscal->setObjectName(QStringLiteral("ClientDataSet_NotaFiscal"));
    ClientDataSet_NotaFiscal->setRemoteServer(m_logistica);
    ClientDataSet_NotaFiscal->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *menu = new QMenuBar(this);
    menu->addAction(QStringLiteral("Consultar N.Fiscal"), this, [this] { consultaNotaDeEntrada(); });
    menu->addAction(QStringLiteral("Fechar"), this, &QWidget::close);
    raiz->setMenuBar(menu);
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(this, ClientDataSet_NotaFiscal,
                                                 {{QStringLiteral("Selecionado"), QStringLiteral("Agrupar"), 55, {}},
                                                  {QStringLiteral("NotaFiscal"), QStringLiteral("N.Fiscal"), 80, {}},
                                                  {QStringLiteral("SerieDaNotaFiscal"), u8g("Série"), 40, {}},
                                                  {QStringLiteral("Emissao"), u8g("Emissão"), 80, QStringLiteral("dd/MM/yyyy")},
                                                  {QStringLiteral("CnpjRemetente"), QStringLiteral("Cnpj Remetente"), 125, {}},
                                                  {QStringLiteral("RemRazaoSocial"), QStringLiteral("Remetente"), 180, {}},
                                                  {QStringLiteral("DesFantasia"), u8g("Destinatário"), 130, {}},
                                                  {QStringLiteral("FreteCifFob"), QStringLiteral("Cif-Fob"), 50, {}},
                                                  {QStringLiteral("TotalDaNota"), QStringLiteral("Valor da Nota"), 90, QStringLiteral("#0.00")},
                                                  {QStringLiteral("Cubagem"), u8g("M.Cúbica"), 70, QStringLiteral("#0.000")},
                                                  {QStringLiteral("Paletizado"), QStringLiteral("Paletizado"), 65, {}},
                                                  {QStringLiteral("CobrarDescarga"), QStringLiteral("Cobrar Descarga"), 95, {}}},
                                                 QStringLiteral("DBGrid_NotaFiscal"));
    DBGrid_NotaFiscal->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_NotaFiscal, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m;
        m.addAction(QStringLiteral("Consulta Nota Fiscal de Entrada"), this, [this] {
            consultaNotaDeEntrada();
        });
        m.exec(DBGrid_NotaFiscal->viewport()->mapToGlobal(p));
    });
    // a double click (or space) ticks the invoice into the group
    connect(DBGrid_NotaFiscal, &QTableView::doubleClicked, this, [this] { alternaAgrupar(); });
    raiz->addWidget(DBGrid_NotaFiscal, 1);

    auto *painel = new QGridLayout;
    painel->addWidget(new QLabel(QStringLiteral("Cnpj Cliente"), this), 0, 0);
    MaskEdit_Cnpj = new ui::MaskEdit(this);
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QLatin1String(MascaraDoCnpj));
    painel->addWidget(MaskEdit_Cnpj, 1, 0);
    Button_LocalizarCliente = new QPushButton(QStringLiteral("Localizar Cliente"), this);
    painel->addWidget(Button_LocalizarCliente, 1, 1);
    painel->addWidget(new QLabel(QStringLiteral("Fator para Cubagem"), this), 0, 2);
    Edit_Fator = new QDoubleSpinBox(this);
    Edit_Fator->setObjectName(QStringLiteral("Edit_Fator"));
    Edit_Fator->setDecimals(4);
    // The spin box also limits what code sets: a client factor above 9999 is shown as 9999, and
    // decimals beyond the fourth are rounded, so the value read back can differ from the stored
    // one.
    Edit_Fator->setRange(0, 9999);
    painel->addWidget(Edit_Fator, 1, 2);
    Button_AplicarFator = new QPushButton(QStringLiteral("Aplicar Fator"), this);
    painel->addWidget(Button_AplicarFator, 1, 3);
    Label_Remetente = new QLabel(this);
    painel->addWidget(Label_Remetente, 1, 4);
    Button_Calcular = new QPushButton(QStringLiteral("Calcular"), this);
    painel->addWidget(Button_Calcular, 1, 5);
    painel->addWidget(new QLabel(QStringLiteral("Total de Notas"), this), 2, 0);
    Edit_TotalDeNotas = new QLineEdit(this);
    Edit_TotalDeNotas->setReadOnly(true);
    painel->addWidget(Edit_TotalDeNotas, 3, 0);
    painel->addWidget(new QLabel(QStringLiteral("Localizar Nota"), this), 2, 1);
    Edit_LocalizarNota = new QLineEdit(this);
    painel->addWidget(Edit_LocalizarNota, 3, 1);
    Label_Pesos = new QLabel(this);
    painel->addWidget(Label_Pesos, 3, 2, 1, 4);
    raiz->addLayout(painel);
    setMinimumSize(1020, 520);

    connect(Button_LocalizarCliente, &QPushButton::clicked, this, &TForm_GerarConhecimento::LocalizarCliente);
    connect(Button_AplicarFator, &QPushButton::clicked, this, &TForm_GerarConhecimento::AplicarFator);
    connect(Button_Calcular, &QPushButton::clicked, this, &TForm_GerarConhecimento::Calcular);
    // Each keystroke moves the grid's cursor by partial match, so the clerk need not type the
    // whole number. Blank text is skipped to leave the cursor where it is.
    connect(Edit_LocalizarNota, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (ClientDataSet_NotaFiscal->active() && !t.trimmed().isEmpty())
            ClientDataSet_NotaFiscal->locate(QStringLiteral("NotaFiscal"), t.trimmed(), data::LocateOption::PartialKey);
    });
    // Connected last, since the handler writes to the two labels, which must exist by then.
    ClientDataSet_NotaFiscal->afterScroll = [this](data::ClientDataSet &) { mostraLinha(); };
}

// The warehouse's invoice search, through the menu's dispatch: until the warehouse registers it
// the clerk gets the menu's own "not configured" message.
void TForm_GerarConhecimento::consultaNotaDeEntrada()
{
    const data::ClientDataSet *ds = ClientDataSet_NotaFiscal;
    if (!ds->active() || ds->isEmpty())
        return;
    // With no main menu there is nothing to dispatch through; that case and a screen that does not
    // open both end in the same message.
    shell::TFORM_MENU *menu = shell::FORM_MENU();
    QWidget *tela = menu ? menu->despacho().abreTela(QStringLiteral("AbreConsultaNFEntrada"),
                                                    {{QStringLiteral("Tipo"), QStringLiteral("NFISCAL")},
                                                     {QStringLiteral("FilialLancamento"), campo(ds, "FilialLancamento")},
                                                     {QStringLiteral("Controle"), campo(ds, "Controle")}})
                         : nullptr;
    if (!tela)
        ui::showMessage(QString::fromUtf8(shell::kMensagemNaoConfigurado));
}

// Shows the sender and weights of the current row. It runs on each scroll and is also called
// directly after a load, so that an empty list clears the previous sender's texts.
void TForm_GerarConhecimento::mostraLinha()
{
    const data::ClientDataSet *ds = ClientDataSet_NotaFiscal;
    if (!ds->active() || ds->isEmpty()) {
        Label_Remetente->clear();
        Label_Pesos->clear();
        return;
    }
    Label_Remetente->setText(campo(ds, "RemRazaoSocial"));
    // Fixed to Brazilian format whatever the workstation's locale: 1234.5 reads 1.234,500.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    Label_Pesos->setText(QStringLiteral("Peso Bruto: %1   Peso Cubado: %2   Cubagem: %3")
                             .arg(br.toString(numero(ds, "PesoBruto"), 'f', 3), br.toString(numero(ds, "PesoCubado"), 'f', 3),
                                  br.toString(numero(ds, "Cubagem"), 'f', 3)));
}

// Reloads the list for the number in the mask. The ticks are lost, because the query returns the
// tick column as NAO for each row; AplicarFator and Calcular use this same method to refresh.
void TForm_GerarConhecimento::LocalizarCliente()
{
    m_remetente = MaskEdit_Cnpj->value().trimmed();
    shell::AbreConsulta(*ClientDataSet_NotaFiscal, QLatin1String(NotasSemConhecimento),
                        {{QStringLiteral("FilialLancamento"), shell::Config().Filial}, {QStringLiteral("Remetente"), m_remetente}});
    // Counts the notes listed, not the ticked ones.
    Edit_TotalDeNotas->setText(QString::number(ClientDataSet_NotaFiscal->active() ? ClientDataSet_NotaFiscal->recordCount() : 0));
    data::ClientDataSet fator;
    fator.setRemoteServer(m_logistica);
    fator.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    shell::AbreConsulta(fator, QLatin1String(FatorDoCliente), {{QStringLiteral("Cnpj"), m_remetente}});
    // A client not found, or a failed query, shows 0 instead of keeping the previous client's
    // factor.
    Edit_Fator->setValue(fator.active() && !fator.isEmpty() ? numero(&fator, "FatorDeCubagem") : 0.0);
    mostraLinha();
}

// Works for the sender of the current row, not for what is typed in the mask, and leaves the
// screen as it was if the clerk declines or the server fails.
void TForm_GerarConhecimento::AplicarFator()
{
    data::ClientDataSet *ds = ClientDataSet_NotaFiscal;
    if (!ds->active() || ds->isEmpty())
        return;
    if (!ui::askYesNo(u8g("Confirma a aplicação do fator para este cliente ? \n\n") + campo(ds, "RemRazaoSocial")))
        return;
    try {
        // one call, one transaction: the factor reaches every listed invoice or none
        m_logistica->appServer().call(QStringLiteral("AplicaFatorDeCubagem"),
                                      {remote::Arg(campo(ds, "CnpjRemetente")), remote::Arg(Edit_Fator->value())});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Saved before the reload, which refills the box from the client record. With 250 typed and
    // 300 on record, the box would otherwise jump back to 300.
    const double fator = Edit_Fator->value();
    LocalizarCliente();
    Edit_Fator->setValue(fator);
}

void TForm_GerarConhecimento::alternaAgrupar()
{
    data::ClientDataSet *ds = ClientDataSet_NotaFiscal;
    if (!ds->active() || ds->isEmpty())
        return;
    ds->edit();
    // Any value other than SIM becomes SIM, so a blank tick is switched on by the first double
    // click.
    ds->fieldByName(QStringLiteral("Selecionado"))->setAsString(campo(ds, "Selecionado") == u"SIM" ? QStringLiteral("NAO") : QStringLiteral("SIM"));
    ds->post();
    // Folds the tick into the loaded data, so it does not remain as a pending change to be sent to
    // the server.
    ds->mergeChangeLog();
}

// Copies the rows, ticked or not, in dataset order; agrupaNotas does the filtering. Although
// const, it moves the shared dataset's cursor while reading.
QList<NotaParaAgrupar> TForm_GerarConhecimento::lista() const
{
    QList<NotaParaAgrupar> out;
    data::ClientDataSet *ds = ClientDataSet_NotaFiscal;
    if (!ds->active())
        return out;
    const int aqui = ds->recNo();
    // The values fill the struct by position, so a change in its field order must be repeated
    // here. A blank Selecionado counts as not ticked, but a blank Paletizado counts as palletised.
    for (ds->first(); !ds->eof(); ds->next())
        out.append(NotaParaAgrupar{campo(ds, "FilialLancamento"), campo(ds, "Controle"), campo(ds, "SerieDaNotaFiscal"),
                                   campo(ds, "NotaFiscal"), campo(ds, "CnpjRemetente"), campo(ds, "CnpjDestinatario"),
                                   campo(ds, "FreteCifFob"), campo(ds, "remUF"), campo(ds, "desUF"), campo(ds, "RemClassFiscal"),
                                   campo(ds, "DesClassFiscal"), numero(ds, "QuantidadeDeVolumes"), numero(ds, "PesoBruto"),
                                   numero(ds, "PesoCubado"), numero(ds, "Cubagem"), numero(ds, "TotalDaNota"),
                                   campo(ds, "Selecionado") == u"SIM", campo(ds, "Paletizado") != u"NAO"});
    // Puts the clerk back on the row that was current; with no current record there is no position
    // to restore.
    if (aqui > 0)
        ds->setRecNo(aqui);
    return out;
}

// Confirms, calculates, then sends the bill. Nothing reaches the Promocional server unless the
// calculation ends without a refusal, and the list is reloaded only after the server accepts.
void TForm_GerarConhecimento::Calcular()
{
    if (!ui::askYesNo(u8g("Confirme a GRAVAÇÃO do conhecimento para a nota fiscal ?")))
        return;
    // Only the query callback is set, so route and freight are calculated by the real engine on
    // the workstation.
    FontesDoCalculo fontes;
    // A query that fails to open and one with no rows both give an empty string, which the
    // calculation reads as "not found". Otherwise the first column of the first row is the answer.
    fontes.valor = [this](const QString &sql, const QList<std::pair<QString, QString>> &params) {
        data::ClientDataSet ds;
        ds.setRemoteServer(m_logistica);
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        QList<data::Param> p;
        for (const auto &[nome, v] : params)
            p.append({nome, v});
        if (!shell::AbreConsulta(ds, sql, p) || ds.isEmpty())
            return QString();
        return ds.field(0)->asString();
    };
    const CalculoDoConhecimento c = calculaConhecimento(lista(), fontes);
    if (!c.recusa.isEmpty()) {
        ui::showMessage(c.recusa);
        return;
    }
    remote::Args args;
    QString motivo;
    // Position 49 follows from the list's layout: 16 values, then 21 amounts, then the thirteenth
    // entry of the last block (16 + 21 + 12 = 49). Adding or removing an argument before it means
    // changing this number, or the refusal text is lost and another value is passed by reference.
    for (qsizetype i = 0; i < c.argumentos.size(); ++i)
        args.append(i == 49 ? remote::Arg::ref(motivo) : remote::Arg(c.argumentos[i]));
    bool incluido = false;
    try {
        incluido = m_promocional->appServer().call(QStringLiteral("GerarConhecimento"), args).toBool();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // A refusal by the server comes back as false rather than as an exception; its reason is
    // appended only when one was filled in.
    if (!incluido) {
        ui::showMessage(motivo.isEmpty() ? QStringLiteral("Conhecimento nao foi incluido")
                                         : QStringLiteral("Conhecimento nao foi incluido\n\n") + motivo);
        return;
    }
    // The query leaves out notes already linked to a bill, so reloading keeps a billed group from
    // being offered again.
    LocalizarCliente();
    ui::showMessage(QStringLiteral("Conhecimento incluido com sucesso"));
}

// The screen is created by name with no brokers, so the constructor resolves both; the plain new
// suits a window that deletes itself on closing.
void registraTelaGerarConhecimento()
{
    ui::registerScreen(QStringLiteral("TForm_GerarConhecimento"), [] { return new TForm_GerarConhecimento; });
}

} // namespace cv::loads::orders

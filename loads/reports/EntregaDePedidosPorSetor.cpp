/*
 * Gathers a branch's bills and typed orders for a period and prints them by delivery sector. The
 * form turns its boxes into a choice, the choice into one statement with its parameters, and the
 * rows read back into plain structs that outlive the dataset. Those rows are sorted for the chosen
 * layout before the page writer gets them, because it finds the sectors just by comparing
 * neighbouring rows. The form keeps the last choice together with its unsorted rows, so changing
 * between the analytic and synthetic layouts needs no new query. Printing and preview share the
 * same path and part only at the finished document.
 */
#include "loads/reports/EntregaDePedidosPorSetor.h"

#include "loads/reports/ConsultasDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Validacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace cv::loads::reports {

namespace {

QString utf(const char *t) { return QString::fromUtf8(t); }

constexpr auto MascaraDoCnpjDaEntrega = "00\\.000\\.000\\/0000\\-00;1; ";
constexpr int kUltimaLinhaDaEntrega = 62;
// The mask is 12 characters long, as is the 12 handed over with it in valores; 9,999,999.99 fills
// it exactly.
constexpr auto kValorDaEntrega = "#,###,##0.00";

print::FontSpec fonteDaEntrega()
{
    print::FontSpec f;
    f.family = QStringLiteral("Courier New");
    f.pointSize = 7;
    return f;
}

// The rows of a layout, page by page, in lines and columns.
class PaginasDaEntrega {
public:
    // The grid has to be set before the first Imprime, since rows and headings are placed by line
    // and column numbers, not millimetres. The canvas is held by reference and must outlive this
    // object.
    PaginasDaEntrega(print::Canvas &canvas, bool analitico, const CabecaDaEntrega &cabeca)
        : m_canvas(canvas), m_analitico(analitico), m_cabeca(cabeca)
    {
        m_imp.DefineSistema(&canvas);
        m_imp.DefineLarguraDaColuna(colunaDaEntrega());
        m_imp.DefineAlturaDaLinha(linhaDaEntrega());
    }

    // Expects the rows already sorted for the layout: by sector key for the analytic one, by
    // sector name for the synthetic. A sector ends where the neighbouring value changes, so
    // unsorted rows would split one sector into several blocks, each with its own total.
    void imprime(const QList<DocumentoDaEntrega> &linhas, const std::function<void()> &passo)
    {
        double valorGeral = 0, pesoGeral = 0;
        if (m_analitico) {
            for (qsizetype i = 0; i < linhas.size();) {
                const QString setor = linhas[i].chaveDoSetor;
                // Each sector opens its own page, even when the one before ended near the top. The
                // inner loop below then takes at least this row, so i moves on and linhas[i - 1]
                // exists afterwards.
                pagina(linhas[i]);
                double valor = 0, peso = 0;
                int noSetor = 0;
                for (; i < linhas.size() && linhas[i].chaveDoSetor == setor; ++i, ++noSetor) {
                    const DocumentoDaEntrega &d = linhas[i];
                    cabe(d);
                    texto(d.numero.left(12), 2);
                    texto(text::dateToStr(d.emissao), 14);
                    texto(d.destinatario.left(22), 26);
                    texto(d.cidade.left(22), 50);
                    texto(d.bairroDoDestinatario.left(20), 74);
                    valores(d.valor, d.peso, 97, 111);
                    texto(d.carga, 125);
                    ++m_linha;
                    valor += d.valor;
                    peso += d.peso;
                    if (passo)
                        passo();
                }
                // A sector of one row gets no total, as the row already shows the same figures.
                // With two rows of 100.00 and 50.00 a rule and a total of 150.00 follow.
                if (noSetor > 1) {
                    // The rule and the total each take a line and are checked apart, so the rule
                    // can close one page and the total open the next. The row passed is the
                    // sector's last one, which gives the new page the right sector name.
                    cabe(linhas[i - 1]);
                    regua();
                    cabe(linhas[i - 1]);
                    texto(QStringLiteral("TOTAL SETOR ") + setor, 60);
                    valores(valor, peso, 97, 111);
                    ++m_linha;
                }
                valorGeral += valor;
                pesoGeral += peso;
            }
        } else {
            // The synthetic layout runs on through one sequence of pages. Its heading names no
            // sector, so an empty document is enough here and in the cabe calls of this branch.
            pagina({});
            for (qsizetype i = 0; i < linhas.size();) {
                // Grouping here goes by the sector's name, not its key: two keys with the same
                // name are added into one line. Rows without a sector come from the query with an
                // empty name and share one line with a blank label.
                const QString setor = linhas[i].bairro;
                double valor = 0, peso = 0;
                for (; i < linhas.size() && linhas[i].bairro == setor; ++i) {
                    valor += linhas[i].valor;
                    peso += linhas[i].peso;
                    // The step is taken for each document and not for each printed line, so both
                    // layouts take as many steps as there are rows.
                    if (passo)
                        passo();
                }
                cabe({});
                texto(setor, 2);
                valores(valor, peso, 59, 73);
                ++m_linha;
                valorGeral += valor;
                pesoGeral += peso;
            }
        }
        // The closing lines may need a page of their own, and in the analytic layout its heading
        // wants a sector: the last row's is used. An empty list has no last row, hence the default
        // document.
        const DocumentoDaEntrega ultimo = linhas.isEmpty() ? DocumentoDaEntrega{} : linhas.last();
        cabe(ultimo);
        regua();
        cabe(ultimo);
        texto(QStringLiteral("TOTAL GERAL"), 2);
        if (m_analitico)
            valores(valorGeral, pesoGeral, 97, 111);
        else
            valores(valorGeral, pesoGeral, 59, 73);
        ++m_linha;
        cabe(ultimo);
        regua();
    }

private:
    void texto(const QString &t, double coluna) { m_imp.Imprime(t, m_linha, coluna); }
    void valores(double valor, double peso, double colunaDoValor, double colunaDoPeso)
    {
        m_imp.ImprimeValor(QLatin1String(kValorDaEntrega), 12, m_linha, colunaDoValor, valor);
        m_imp.ImprimeValor(QLatin1String(kValorDaEntrega), 12, m_linha, colunaDoPeso, peso);
    }
    // A rule takes up a whole grid line, so it needs the same check for room as a row does.
    void regua()
    {
        m_imp.LinhaHorizontal(true, m_linha, 2, 136);
        ++m_linha;
    }
    // A page that fills up goes on on a new one with the same heading (the sector's, analytic).
    void cabe(const DocumentoDaEntrega &d)
    {
        if (m_linha > kUltimaLinhaDaEntrega)
            pagina(d);
    }

    // Starts a page and leaves m_linha on the first free line under the headings: 10 in the
    // analytic layout, 7 in the synthetic. The document passed matters to the analytic heading
    // alone, which prints its sector name.
    void pagina(const DocumentoDaEntrega &d)
    {
        // The canvas already stands on its first page when drawing begins; asking for a new one
        // there would leave a blank sheet in front.
        if (m_pagina > 0)
            m_canvas.newPage();
        ++m_pagina;
        m_imp.DefineTamanhoDaFonte(9);
        m_imp.Imprime(QStringLiteral("RELATORIO DE ENTREGA DE PEDIDOS/NF'S POR SETOR - ") +
                          (m_analitico ? QStringLiteral("ANALITICO") : QStringLiteral("SINTETICO")),
                      2, 2);
        m_imp.Imprime(QStringLiteral("PERIODO: ") + m_cabeca.inicio + QStringLiteral(" A ") + m_cabeca.fim, 3, 2);
        // The font size stays in force until it is set again, so each larger title is followed by
        // a return to 7, the size the rows are printed in.
        m_imp.DefineTamanhoDaFonte(7);
        m_imp.Imprime(m_cabeca.dataHora, 2, 120);
        m_imp.Imprime(QStringLiteral("Pagina: ") + text::formatFloat(u"####", m_pagina), 3, 120);
        m_imp.LinhaHorizontal(true, 4, 2, 136);
        if (m_analitico) {
            m_imp.DefineTamanhoDaFonte(10);
            m_imp.ImprimeNegrito(QStringLiteral("SETOR ") + d.bairro, 5.5, 2);
            m_imp.DefineTamanhoDaFonte(7);
            m_imp.LinhaHorizontal(true, 7, 2, 136);
            const std::pair<const char *, int> titulos[] = {{"PEDIDO", 2},  {"EMISSAO", 14}, {"CLIENTE", 26},    {"CIDADE", 50},
                                                            {"BAIRRO", 74}, {"VALOR TOTAL", 98}, {"PESO", 119}, {"CARGA", 125}};
            for (const auto &[t, c] : titulos)
                m_imp.Imprime(QLatin1String(t), 8, c);
            m_imp.LinhaHorizontal(true, 9, 2, 136);
            m_linha = 10;
        } else {
            for (const auto &[t, c] : {std::pair{"SETOR", 2}, std::pair{"VALOR TOTAL", 60}, std::pair{"PESO", 81}})
                m_imp.Imprime(QLatin1String(t), 5, c);
            m_imp.LinhaHorizontal(true, 6, 2, 136);
            m_linha = 7;
        }
    }

    print::Canvas &m_canvas;
    shell::TImpressao m_imp;
    bool m_analitico;
    CabecaDaEntrega m_cabeca;
    // Pages begun so far; 0 means that no heading has been printed yet.
    int m_pagina = 0;
    // The next free grid line. Whoever prints a row moves it on; pagina sets it anew.
    double m_linha = 0;
};

} // namespace

// Measures the letter on a scratch document, so the grid is known without a report being drawn.
// The body's font has a fixed pitch, so one letter's width serves for any character; another
// family or size in fonteDaEntrega changes the column and, through linhaDaEntrega, the line height
// too.
double colunaDaEntrega()
{
    print::PageDocument d;
    print::Canvas c(d);
    c.setFont(fonteDaEntrega());
    return c.textWidthMm(QStringLiteral("W"));
}

// Picks the statement by kind of document and adds the parameters it names. In the union both
// halves use the same names for period, branch and clients, so each of these is given once. The
// two halves must keep the same columns in the same order.
shell::ConsultaDoRelatorio consultaDaEntrega(const EscolhaDaEntrega &e)
{
    shell::ConsultaDoRelatorio q;
    const QString notas = QLatin1String(consulta::NotasDaEntregaPorSetor), pedidos = QLatin1String(consulta::PedidosDaEntregaPorSetor);
    switch (e.documentos) {
    case DocumentosDaEntrega::Notas: q.sql = notas; break;
    case DocumentosDaEntrega::Pedidos: q.sql = pedidos; break;
    case DocumentosDaEntrega::Ambos: q.sql = notas + QLatin1String(consulta::UniaoDaEntrega) + pedidos; break;
    }
    q.params = shell::parametrosDoPeriodo(e.inicio, e.fim, QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
    q.params.append({QStringLiteral("Filial"), e.filial});
    q.params.append({QStringLiteral("Remetente"), e.remetente});
    q.params.append({QStringLiteral("Destinatario"), e.destinatario});
    // The orders' statement has no waiting states, so the two parameters go along only when bills
    // are read.
    if (e.documentos != DocumentosDaEntrega::Pedidos) {
        const QString entrega = QStringLiteral("AGUARDANDO ENTREGA"), embarque = QStringLiteral("AGUARDANDO EMBARQUE");
        // Both slots are always filled. Both boxes ticked give delivery and shipment; shipment
        // alone gives shipment twice; delivery alone, or neither box, gives delivery twice.
        const QString primeira = e.aguardandoEntrega || !e.aguardandoEmbarque ? entrega : embarque;
        const QString segunda = e.aguardandoEmbarque ? embarque : primeira;
        q.params.append({QStringLiteral("Situacao1"), primeira});
        q.params.append({QStringLiteral("Situacao2"), segunda});
    }
    return q;
}

// Copies the whole dataset into plain rows, so the caller can close it afterwards. A column the
// result lacks leaves an empty text, a zero or an invalid date instead of stopping the report.
// Texts are trimmed, so padding cannot split a sector when neighbouring rows are compared.
QList<DocumentoDaEntrega> documentosDaEntrega(data::ClientDataSet &ds)
{
    QList<DocumentoDaEntrega> out;
    auto t = [&](const char *n) { data::Field *f = ds.findField(QLatin1String(n)); return f ? f->asString().trimmed() : QString(); };
    auto x = [&](const char *n) { data::Field *f = ds.findField(QLatin1String(n)); return f ? f->asFloat() : 0.0; };
    for (ds.first(); !ds.eof(); ds.next()) {
        DocumentoDaEntrega d;
        d.chaveDoSetor = t("ChaveDoSetor");
        d.bairro = t("Bairro");
        d.tipo = t("TipoDeDocumento");
        d.numero = t("Numero");
        d.serie = t("Serie");
        d.controle = t("Controle");
        d.destinatario = t("RazaoDestinatario");
        d.cidade = t("CidadeDestinatario");
        d.bairroDoDestinatario = t("BairroDestinatario");
        d.carga = t("NumeroDaCarga");
        if (data::Field *f = ds.findField(QStringLiteral("Emissao")))
            d.emissao = f->asDateTime().date();
        d.valor = x("Valor");
        d.peso = x("Peso");
        out << d;
    }
    return out;
}

// The sort key has to match the field each layout groups by in PaginasDaEntrega::imprime. The
// number is compared as text, so "10" comes before "9" when the numbers are not padded to one
// width. Documents that compare equal keep the order in which they were read.
void ordenaDocumentosDaEntrega(QList<DocumentoDaEntrega> &linhas, bool analitico)
{
    std::stable_sort(linhas.begin(), linhas.end(), [analitico](const DocumentoDaEntrega &a, const DocumentoDaEntrega &b) {
        if (!analitico)
            return a.bairro < b.bairro;
        return a.chaveDoSetor != b.chaveDoSetor ? a.chaveDoSetor < b.chaveDoSetor : a.numero < b.numero;
    });
}

print::PageDocument relatorioDaEntrega(const QList<DocumentoDaEntrega> &linhas, bool analitico, const CabecaDaEntrega &cabeca,
                                       const std::function<void()> &passo)
{
    print::PageSetup setup = print::PageSetup::a4();
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = QStringLiteral("Demonstrativo Financeiro");
    return print::drawPages(setup, [&](print::Canvas &c) { PaginasDaEntrega(c, analitico, cabeca).imprime(linhas, passo); });
}

TForm_EntregaDePedidosPorSetor::TForm_EntregaDePedidosPorSetor(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_EntregaDePedidosPorSetor"), utf("Relatório de Entrega de Pedidos/NF's por Setor"), parent,
                      {QStringLiteral("Preview"), QStringLiteral("Ajuda")}),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    // The default look-up searches by CNPJ. It is a replaceable member, so the form's logic can
    // run without opening the dialog.
    consultaCliente = [](const QString &texto) {
        return shell::ConsultaClienteBasica(QStringLiteral("CNPJ"), texto, QStringLiteral("Selecione o cliente"));
    };
    ClientDataSet_Documentos = new data::ClientDataSet(this);
    ClientDataSet_Documentos->setObjectName(QStringLiteral("ClientDataSet_Documentos"));
    ClientDataSet_Documentos->setRemoteServer(m_licenca);
    ClientDataSet_Documentos->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    ComboBox_Selecionar = new QComboBox(this);
    ComboBox_Selecionar->setObjectName(QStringLiteral("ComboBox_Selecionar"));
    // The order of the items is that of DocumentosDaEntrega: escolha casts the index straight to
    // the enum, and the handler below takes 1 for the orders.
    ComboBox_Selecionar->addItems({QStringLiteral("NOTAS FISCAIS"), QStringLiteral("PEDIDOS"), QStringLiteral("AMBOS")});
    criterios()->addRow(QStringLiteral("Selecionar"), ComboBox_Selecionar);

    auto *estados = new QWidget(this);
    auto *he = new QHBoxLayout(estados);
    he->setContentsMargins(0, 0, 0, 0);
    CheckBox_AguardandoEntrega = new QCheckBox(utf("NF's aguardando entrega"), estados);
    CheckBox_AguardandoEntrega->setObjectName(QStringLiteral("CheckBox_AguardandoEntrega"));
    CheckBox_AguardandoEmbarque = new QCheckBox(utf("NF's aguardando embarque"), estados);
    CheckBox_AguardandoEmbarque->setObjectName(QStringLiteral("CheckBox_AguardandoEmbarque"));
    for (QCheckBox *b : {CheckBox_AguardandoEntrega, CheckBox_AguardandoEmbarque}) {
        b->setChecked(true);
        he->addWidget(b);
    }
    he->addStretch();
    criterios()->addRow(QString(), estados);
    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this](int i) {
        // the states choose among bills only
        CheckBox_AguardandoEntrega->setEnabled(i != 1);
        CheckBox_AguardandoEmbarque->setEnabled(i != 1);
    });

    auto *painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(utf("Período de"), painel->criaPeriodo("Panel_Periodo", "DateEdit_Inicial", "DateEdit_Final", utf("Até")));
    DateEdit_Inicial = painel->inicio;
    DateEdit_Final = painel->fim;

    // Builds a client row and hands the box and button back through the two reference parameters,
    // which are the form's own members.
    const auto caixaDoCliente = [this](const char *nome, const char *botao, const QString &rotulo, ui::MaskEdit *&caixa,
                                       QPushButton *&localizar) {
        auto *linha = new QWidget(this);
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        caixa = new ui::MaskEdit(linha);
        caixa->setObjectName(QLatin1String(nome));
        caixa->setEditMask(QLatin1String(MascaraDoCnpjDaEntrega));
        localizar = new QPushButton(QStringLiteral("..."), linha);
        localizar->setObjectName(QLatin1String(botao));
        localizar->setToolTip(QStringLiteral("Localizar cliente"));
        h->addWidget(caixa);
        h->addWidget(localizar);
        h->addStretch();
        criterios()->addRow(rotulo, linha);
        // The click comes long after this function has returned, so the handler gets its own copy
        // of the box's pointer.
        ui::MaskEdit *c = caixa;
        connect(localizar, &QPushButton::clicked, this, [this, c] { localizaCliente(c); });
    };
    caixaDoCliente("MaskEdit_Remetente", "SpeedButton_Remetente", QStringLiteral("Remetente"), MaskEdit_Remetente, SpeedButton_Remetente);
    caixaDoCliente("MaskEdit_Destinatario", "SpeedButton_Destinatario", utf("Destinatário"), MaskEdit_Destinatario,
                   SpeedButton_Destinatario);
    MaskEdit_Remetente->installEventFilter(this);

    auto *tipo = new QWidget(this);
    auto *ht = new QHBoxLayout(tipo);
    ht->setContentsMargins(0, 0, 0, 0);
    RadioButton_Analitico = new QRadioButton(utf("Analítico"), tipo);
    RadioButton_Analitico->setObjectName(QStringLiteral("RadioButton_Analitico"));
    // The two buttons exclude each other because they share a parent widget. That is why paginas
    // needs to read only the analytic one.
    RadioButton_Analitico->setChecked(true);
    RadioButton_Sintetico = new QRadioButton(utf("Sintético"), tipo);
    RadioButton_Sintetico->setObjectName(QStringLiteral("RadioButton_Sintetico"));
    ht->addWidget(RadioButton_Analitico);
    ht->addWidget(RadioButton_Sintetico);
    ht->addStretch();
    criterios()->addRow(QStringLiteral("Tipo"), tipo);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    criterios()->addRow(QString(), ProgressBar);

    // The button is found by name, not made here: the base class receives "Preview" in its list of
    // buttons. The pointer is used unchecked, so that entry and this object name have to stay in
    // step.
    BitBtn_Preview = findChild<QPushButton *>(QStringLiteral("BitBtn_Preview"));
    BitBtn_Preview->setEnabled(true);
    connect(BitBtn_Preview, &QPushButton::clicked, this, [this] { Preview(); });
}

// Watches the sender's box for the loss of focus and checks the client then. The event is still
// passed to the base class, so the box handles its own focus change as usual.
bool TForm_EntregaDePedidosPorSetor::eventFilter(QObject *o, QEvent *e)
{
    if (o == MaskEdit_Remetente && e->type() == QEvent::FocusOut)
        saiuDoCliente(MaskEdit_Remetente);
    return TelaDeRelatorio::eventFilter(o, e);
}

// The answer replaces the box's value even when it is empty. Cancelling therefore clears the box,
// which escolha reads as all clients.
void TForm_EntregaDePedidosPorSetor::localizaCliente(ui::MaskEdit *caixa)
{
    const QString cnpj = consultaCliente ? consultaCliente(caixa->text()).trimmed() : QString();
    caixa->setValue(cnpj);
}

// An untouched box holds nothing but mask characters, so the mask is taken off before the test;
// blank is allowed and means all clients. A failed query shows its message and leaves the box
// alone, since it does not tell whether the client exists. Only a query that succeeds without rows
// leads to the warning and the look-up.
void TForm_EntregaDePedidosPorSetor::saiuDoCliente(ui::MaskEdit *caixa)
{
    if (shell::TiraMascaraDocumento(caixa->value()).trimmed().isEmpty())
        return;
    try {
        const data::DataPacket p =
            registers::consulta(m_licenca, QLatin1String(consulta::ClienteDaEntrega), {{QStringLiteral("cnpj"), caixa->value()}});
        if (!p.rows.isEmpty())
            return;
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    ui::messageBox(utf("É necessário informar um cliente cadastrado!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    localizaCliente(caixa);
}

// Reads the screen into a value that can be compared with the last one. It may also change the
// screen: with both states unticked it ticks the delivery one, so what is shown agrees with what
// is searched.
EscolhaDaEntrega TForm_EntregaDePedidosPorSetor::escolha()
{
    if (!CheckBox_AguardandoEntrega->isChecked() && !CheckBox_AguardandoEmbarque->isChecked())
        CheckBox_AguardandoEntrega->setChecked(true);
    EscolhaDaEntrega e;
    e.documentos = DocumentosDaEntrega(ComboBox_Selecionar->currentIndex());
    e.aguardandoEntrega = CheckBox_AguardandoEntrega->isChecked();
    e.aguardandoEmbarque = CheckBox_AguardandoEmbarque->isChecked();
    e.inicio = DateEdit_Inicial->date();
    e.fim = DateEdit_Final->date();
    e.filial = shell::Config().Filial;
    // The statements compare the CNPJ with like, so "%" stands for no restriction.
    const auto padrao = [](ui::MaskEdit *caixa) {
        return shell::TiraMascaraDocumento(caixa->value()).trimmed().isEmpty() ? QStringLiteral("%") : caixa->value();
    };
    e.remetente = padrao(MaskEdit_Remetente);
    e.destinatario = padrao(MaskEdit_Destinatario);
    return e;
}

// Carries out the whole run for both printing and preview: choice, server time, rows, sorting,
// pages. An empty result means the user has already been told why, or the opening of the query
// failed, and the callers simply do nothing.
std::optional<print::PageDocument> TForm_EntregaDePedidosPorSetor::paginas()
{
    const EscolhaDaEntrega e = escolha();
    const bool analitico = RadioButton_Analitico->isChecked();
    QString dataHora;
    // The time is asked for on each run, also when the rows are reused, so the heading shows when
    // this copy was made. It comes before the search, so a server that cannot answer ends the run
    // early.
    try {
        dataHora = text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return std::nullopt;
    }
    // The layout is not part of the choice, so changing it keeps the rows. Choice and rows are
    // replaced only after the query has opened; a failed one leaves the former pair matching.
    if (!m_ultima || !(*m_ultima == e)) {
        const shell::ConsultaDoRelatorio q = consultaDaEntrega(e);
        if (!abre(ClientDataSet_Documentos, q.sql, q.params, QStringLiteral("Procurando documentos. Aguarde...")))
            return std::nullopt;
        m_linhas = documentosDaEntrega(*ClientDataSet_Documentos);
        ClientDataSet_Documentos->close();
        m_ultima = e;
    }
    if (m_linhas.isEmpty()) {
        ui::messageBox(utf("Não foram encontrados registros com os critérios informados!"), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Warning);
        return std::nullopt;
    }
    // The copy is sorted, not the kept rows. Each layout thus starts from the order of the query,
    // and ties fall the same way however often the user changes between the two.
    QList<DocumentoDaEntrega> linhas = m_linhas;
    ordenaDocumentosDaEntrega(linhas, analitico);
    return relatorioDaEntrega(linhas, analitico, {dataHora, text::dateToStr(e.inicio), text::dateToStr(e.fim)},
                              shell::passosDoProgresso(ProgressBar, int(linhas.size())));
}

void TForm_EntregaDePedidosPorSetor::Imprimir()
{
    if (const auto doc = paginas())
        print::printPages(*doc);
}

void TForm_EntregaDePedidosPorSetor::Preview()
{
    if (const auto doc = paginas())
        print::previewPages(*doc);
}

} // namespace cv::loads::reports

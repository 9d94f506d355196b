/*
 * Builds the stock report screens: occupied positions by line, positions by product, the contents
 * of one position, products sold in a period and pallets by product. They share a base that offers
 * the branch and client rows and owns one result data set with its grid. Each constructor calls
 * mostra with an empty packet, which fixes the fields and creates the grid; later searches only
 * replace the rows. MontaRelatorio turns the result into pages, or returns nothing when there is
 * nothing to print. Some screens search again before printing, while others print what the last
 * search left.
 */
#include "warehouse/products/RelatoriosDeEstoque.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"
#include "warehouse/Consultas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cv::warehouse {

namespace {

QString utfDoEstoque(const char *s) { return QString::fromUtf8(s); }

// The value may be any variant but the parameter is declared as String; a query that needs an
// integer builds its data::Param directly, as TForm_PosicaoPorProduto::pesquisar does.
data::Param parametroDoEstoque(const char *nome, const QVariant &v) { return data::Param{QLatin1String(nome), v, data::FieldType::String}; }

// An unknown column or a row past the end gives an invalid variant rather than an error, which
// callers then read as empty text, 0 or an invalid date. A negative row is not checked for, so
// callers pass 0 or a loop index.
QVariant valorDoPacote(const data::DataPacket &p, int linha, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 || linha >= p.rows.size() ? QVariant() : p.rows[linha].value(i);
}

QString textoDoPacote(const data::DataPacket &p, int linha, const char *coluna) { return valorDoPacote(p, linha, coluna).toString().trimmed(); }

// Whole values print without decimals and others with two: 12 gives "12" and 12.5 gives "12.50".
// The tolerance of 1e-9 keeps a sum such as 11.9999999999 from printing as "12.00".
QString numeroDoEstoque(double v) { return QString::number(v, 'f', std::fabs(v - std::round(v)) < 1e-9 ? 0 : 2); }

print::PageSetup paginaDoEstoque(bool deitada)
{
    print::PageSetup setup = print::PageSetup::a4(deitada);
    setup.marginsMm = {0, 0, 0, 0};
    setup.offersPlainText = true;
    return setup;
}

// The heading is kept as a bare pointer to UTF-8 text, so it must outlive the drawing; string
// literals do.
struct ColunaDaListagem {
    const char *titulo;
    double coluna;
};

// The page head the stock listings share: title, the workstation's time, "PÁGINA" and the
// page's number, the headings between two rules; the first row's line comes back.
struct CabecalhoPaginado {
    QString titulo;
    // Both horizontal rules end at fimDaRegra; the other four place the items of the head's first
    // line.
    double colunaDoTitulo, colunaDaHora, colunaDaPagina, colunaDoNumero, fimDaRegra;
    QList<ColunaDaListagem> colunas;
};

int imprimeCabecalho(shell::TImpressao &imp, const CabecalhoPaginado &c, const QDateTime &agora, int pagina)
{
    imp.DefineTamanhoDaFonte(8);
    imp.Imprime(c.titulo, 2, c.colunaDoTitulo);
    imp.Imprime(agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), 2, c.colunaDaHora);
    imp.Imprime(utfDoEstoque("PÁGINA"), 2, c.colunaDaPagina);
    imp.ImprimeValor(QStringLiteral("#"), 4, 2, c.colunaDoNumero, pagina);
    imp.LinhaHorizontal(true, 3, 3, c.fimDaRegra);
    for (const ColunaDaListagem &t : c.colunas)
        imp.Imprime(utfDoEstoque(t.titulo), 4, t.coluna);
    imp.LinhaHorizontal(true, 5, 3, c.fimDaRegra);
    return 6;
}

// The calculating screens print what their grid holds: a title, the headings and a row a line.
print::PageDocument listagem(const QString &titulo, const QList<ColunaDaListagem> &colunas, const QList<QStringList> &linhas,
                             const QStringList &rodape, const QDateTime &agora)
{
    // Row cells are matched to columns by position, so callers must give the headings and the
    // cells in the same order.
    print::PageSetup setup = paginaDoEstoque(false);
    setup.title = titulo;
    // The callback holds the rows, headings and footer by reference, so it has to run before this
    // function returns.
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        int pagina = 0, linha = 0;
        const CabecalhoPaginado cab{titulo.toUpper(), 6, 140, 185, 202, 208, colunas};
        // Draws the head, advances the page number and puts linha back on the first row. It must
        // come after NovaPagina, otherwise the head would land on the page just filled.
        const auto cabecalho = [&] { linha = imprimeCabecalho(imp, cab, agora, ++pagina); };
        cabecalho();
        for (const QStringList &l : linhas) {
            if (linha > 70) {
                imp.NovaPagina();
                cabecalho();
            }
            for (int i = 0; i < colunas.size(); ++i)
                imp.Imprime(l.value(i), linha, colunas[i].coluna);
            ++linha;
        }
        for (const QString &r : rodape)
            imp.Imprime(r, ++linha, 6);
    });
}

QList<QStringList> linhasDoResultado(const data::ClientDataSet *ds, const QList<const char *> &campos)
{
    QList<QStringList> l;
    // A data set that was never opened counts as one with no rows.
    if (!ds->active())
        return l;
    const data::DataPacket p = ds->data();
    for (int i = 0; i < p.rows.size(); ++i) {
        QStringList linha;
        // The cells come out in the order of campos, not in that of the data set, so this list has
        // to follow the headings passed to listagem.
        for (const char *c : campos) {
            const QVariant v = valorDoPacote(p, i, c);
            // Only doubles go through numeroDoEstoque. Integers and texts print as the variant
            // converts them, so dates would need a format of their own.
            linha << (v.typeId() == QMetaType::Double ? numeroDoEstoque(v.toDouble()) : v.toString().trimmed());
        }
        l << linha;
    }
    return l;
}

data::FieldDef campoDoResultado(const char *nome, data::FieldType tipo, int tamanho = 0)
{
    data::FieldDef f;
    f.name = QLatin1String(nome);
    f.type = tipo;
    f.size = tamanho;
    return f;
}

} // namespace

// With 40 active and 30 occupied positions the result is 75. With no active position there is no
// percentage at all, which the screen shows as a blank rather than as 0.
std::optional<double> PercentualUtilizado(int ativas, int ocupadas)
{
    if (ativas <= 0)
        return std::nullopt;
    return double(ocupadas) / ativas * 100;
}

// Decides how the typed position is searched. An empty box or one with digits only is a number,
// sent through IncrementaComZeros and marked exact; anything else is the beginning of a name. The
// caller picks its query by that mark.
PosicaoPesquisada PosicaoDaPesquisa(const QString &digitado)
{
    const QString t = digitado.trimmed();
    bool numero = t.isEmpty();
    if (!numero) {
        numero = std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    }
    if (numero) {
        try {
            // The conversion can throw on a very long run of digits. The exception is swallowed so
            // that the text falls through to the search by beginning.
            return {shell::IncrementaComZeros(t, 0, 6), true};
        } catch (const shell::ErroDeConversao &) {
            // more digits than a whole number holds: the names that begin with them
        }
    }
    return {t, false};
}

// Brings each sold line to its product's minimum unit and then totals by product. Both lookups run
// once for every line, not once for every product, so with lookups that query the server the cost
// grows with the lines.
void ConverteParaMenorUnidade(QList<ProdutoVendido> &linhas, const std::function<double(const QString &)> &fatorDaMaior,
                              const std::function<QString(const QString &)> &unidadeMinima)
{
    for (ProdutoVendido &l : linhas) {
        const double f = fatorDaMaior(l.codigoDoProduto);
        const QString m = unidadeMinima(l.codigoDoProduto);
        l.menorUnidade = m;
        // The factor applies to any line not already in the minimum unit. With minimum UN and
        // factor 12, 3 CX become 36 while 5 UN stay 5. Units are compared trimmed, so padding does
        // not cause a multiplication.
        l.qtdMenorUnidade = l.unidade.trimmed() != m.trimmed() ? l.quantidade * f : l.quantidade;
        // Rows that do not end a run keep this zero; only the last row of a product receives the
        // sum.
        l.total = 0;
    }
    double soma = 0;
    // Needs the rows of a product to be adjacent. Rows A 36, A 5, B 7 give totals 0, 41, 7; in the
    // order A, B, A product A would get two partial totals instead of one.
    for (int i = 0; i < linhas.size(); ++i) {
        soma += linhas[i].qtdMenorUnidade;
        // a run ends where the next row is another product (or there is none)
        if (i + 1 == linhas.size() || linhas[i + 1].codigoDoProduto != linhas[i].codigoDoProduto) {
            linhas[i].total = soma;
            soma = 0;
        }
    }
}

// Draws the pallets in the order received, on landscape pages with a lower row limit than the
// upright listings.
print::PageDocument PaginasDoConteudoDaPosicao(const QList<PaleteDaPosicao> &paletes, const QDateTime &agora)
{
    print::PageSetup setup = paginaDoEstoque(true);
    setup.title = QStringLiteral("Consulta Localização");
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        int pagina = 0, linha = 0;
        const CabecalhoPaginado cab{utfDoEstoque("RELATÓRIO DE CONTEUDO DE LOCALIZAÇÃO"), 7, 115, 230, 240, 250,
                                    {{"CODIGO", 7}, {"DESCRIÇÃO", 38}, {"SALDO", 92}, {"UN", 105}, {"N FISC", 115}, {"SERIE", 128},
                                     {"ENTRADA", 139}, {"REMETENTE", 163}, {"DESTINATARIO", 208}}};
        const auto cabecalho = [&] { linha = imprimeCabecalho(imp, cab, agora, ++pagina); };
        cabecalho();
        for (const PaleteDaPosicao &p : paletes) {
            if (linha > 51) {
                imp.NovaPagina();
                cabecalho();
            }
            imp.Imprime(p.codigoDoProdutoCliente, linha, 7);
            // The description, and below it the sender and the recipient, are cut so that long
            // texts do not run into the next column.
            imp.Imprime(p.descricao.left(23), linha, 38);
            imp.ImprimeValor(QStringLiteral("#"), 10, linha, 82, p.saldo);
            imp.Imprime(p.unidade, linha, 105);
            imp.Imprime(p.notaFiscal, linha, 115);
            imp.Imprime(p.serie, linha, 128);
            imp.Imprime(p.entrada.isValid() ? p.entrada.toString(QStringLiteral("dd/MM/yyyy")) : QString(), linha, 139);
            imp.Imprime(p.remetente.left(22), linha, 163);
            imp.Imprime(p.destinatario.left(22), linha, 208);
            ++linha;
        }
    });
}

print::PageDocument PaginasDosVendidos(QList<ProdutoVendido> linhas, const QDate &de, const QDate &ate, const QDateTime &agora)
{
    // linhas is a copy, so sorting here leaves the caller's order alone. The largest quantity in
    // the minimum unit comes first and equal ones keep their order. A product's total moves with
    // the row that holds it: for rows 5 (total 0) and 36 (total 41), the 36 and its 41 print
    // first.
    std::stable_sort(linhas.begin(), linhas.end(), [](const ProdutoVendido &a, const ProdutoVendido &b) { return a.qtdMenorUnidade > b.qtdMenorUnidade; });
    print::PageSetup setup = paginaDoEstoque(false);
    setup.title = QStringLiteral("Curva ABC de produtos Vendidos");
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        int pagina = 0, linha = 0;
        const CabecalhoPaginado cab{utfDoEstoque("RELATÓRIO DE SAIDA DE PRODUTOS NO PERIODO: ") + de.toString(QStringLiteral("dd/MM/yyyy"))
                                        + QStringLiteral(" A ") + ate.toString(QStringLiteral("dd/MM/yyyy")),
                                    6, 140, 185, 202, 208,
                                    {{"CODIGO", 6}, {"DESCRIÇÃO", 20}, {"FATOR", 80}, {"SAIDA", 98}, {"UN", 110}, {"SAIDA MENOR UNIDADE", 135},
                                     {"TOTAL PELA MENOR UNIDADE", 165}}};
        const auto cabecalho = [&] { linha = imprimeCabecalho(imp, cab, agora, ++pagina); };
        cabecalho();
        for (const ProdutoVendido &l : linhas) {
            if (linha > 70) {
                imp.NovaPagina();
                cabecalho();
            }
            imp.Imprime(l.codigoDoProdutoCliente, linha, 6);
            imp.Imprime(l.descricao, linha, 20);
            // A zero factor means none was found for the line's unit, and its column stays blank.
            if (l.fatorImpresso > 0)
                imp.ImprimeValor(QStringLiteral("#"), 4, linha, 80, l.fatorImpresso);
            imp.ImprimeValor(QStringLiteral("#"), 4, linha, 100, l.quantidade);
            imp.Imprime(l.unidade, linha, 110);
            imp.ImprimeValor(QStringLiteral("#"), 4, linha, 135, l.qtdMenorUnidade);
            imp.Imprime(l.menorUnidade, linha, 145);
            imp.ImprimeValor(QStringLiteral("#"), 4, linha, 165, l.total);
            imp.Imprime(l.menorUnidade, linha, 175);
            ++linha;
        }
    });
}

// Sets up what the report screens share: the logistics connection, the search panel and the result
// data set. The branch and client rows are left to the derived constructors, which add only those
// they need and in the order they should appear.
RelatorioDeEstoque::RelatorioDeEstoque(const char *nome, const QString &legenda, const QString &legendaDoImprimir,
                                       remote::ConnectionBroker *logistica, QWidget *parent)
    : shell::TelaDeRelatorio(QLatin1String(nome), legenda, parent, {}, legendaDoImprimir),
      m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), m_painel(new shell::PainelDePesquisa(this))
{
    ClientDataSet_Resultado = registers::novoDataSet(this, "ClientDataSet_Resultado", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    resize(820, 560);
}

void RelatorioDeEstoque::linhaDaFilial()
{
    ComboBox_Filial = m_painel->criaFiliais("ComboBox_Filial");
    m_painel->regraDasFiliais({}, true, true);
    // This data set only feeds the branch combo and is separate from the one holding the results.
    auto *filiais = registers::novoDataSet(this, "ClientDataSet_Filial", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    try {
        m_painel->carregaFiliais(filiais, QString::fromUtf8(sql::FiliaisDoArmazem));
    } catch (const data::RemoteError &) {
        // the session's branch alone, as the panel keeps it for users who see no other
        m_painel->preencheFiliais({shell::entradaDaFilial(shell::Config().Filial, {})});
    }
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
}

QString RelatorioDeEstoque::filial() const
{
    // A screen with no branch combo, or one with nothing chosen, works on the session's branch, so
    // queries are not given the blank choice of the combo.
    const QString f = ComboBox_Filial ? m_painel->filialEscolhida() : QString();
    return f.isEmpty() ? shell::Config().Filial.trimmed() : f;
}

void RelatorioDeEstoque::linhaDoCliente()
{
    auto *linha = new QHBoxLayout;
    Edit_Cliente = new QLineEdit(this);
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    // Read-only because the name is only a display: the client the queries use is m_cliente, which
    // changes only through defineCliente.
    Edit_Cliente->setReadOnly(true);
    linha->addWidget(Edit_Cliente, 1);
    auto *escolhe = new QPushButton(QStringLiteral("..."), this);
    escolhe->setObjectName(QStringLiteral("Button_Cliente"));
    linha->addWidget(escolhe);
    connect(escolhe, &QPushButton::clicked, this, [this] {
        const QString cnpj = shell::ConsultaClienteBasica({}, {}, {});
        // An empty answer keeps the client already chosen.
        if (!cnpj.isEmpty())
            defineCliente(cnpj);
    });
    criterios()->addRow(QStringLiteral("Cliente"), linha);
}

// Looks the client up before accepting it and keeps the Cnpj as the table returns it. An unknown
// one clears both the stored client and the name box, and the result is false. The box is
// optional, since not every screen adds the client row.
bool RelatorioDeEstoque::defineCliente(const QString &cnpj)
{
    const data::DataPacket p =
        registers::consulta(m_logistica, QString::fromUtf8(sql::ClienteDoRelatorio), {parametroDoEstoque("P0", cnpj.trimmed())});
    m_cliente = p.rows.isEmpty() ? QString() : textoDoPacote(p, 0, "Cnpj");
    if (Edit_Cliente)
        Edit_Cliente->setText(textoDoPacote(p, 0, "RazaoSocial"));
    return !m_cliente.isEmpty();
}

void RelatorioDeEstoque::mostra(const data::DataPacket &rows, const QList<data::DataSetModel::Column> &colunas)
{
    // Replaces the rows of the one result data set, together with the fields the packet brings.
    // Grid columns and printouts look fields up by name, so a query must return the names its
    // screen declared.
    ClientDataSet_Resultado->close();
    ClientDataSet_Resultado->setData(rows);
    // The columns count only on the first call, made in each constructor; later calls pass an
    // empty list. The grid is added to the layout at that moment, so widgets a constructor adds
    // afterwards stand below it.
    if (!DBGrid_Resultado) {
        DBGrid_Resultado = shell::CriaGradeConsulta(this, ClientDataSet_Resultado, colunas, QStringLiteral("DBGrid_Resultado"));
        raiz()->addWidget(DBGrid_Resultado, 1);
    }
}

TForm_MapaDePosicoes::TForm_MapaDePosicoes(remote::ConnectionBroker *logistica, QWidget *parent)
    : RelatorioDeEstoque("Form_MapaDePosicoes", utfDoEstoque("Mapa de posições"), QStringLiteral("Imprimir"), logistica, parent)
{
    linhaDaFilial();
    auto *linhas = new QHBoxLayout;
    Edit_Linha = new QLineEdit(QStringLiteral("01"), this);
    Edit_Linha->setObjectName(QStringLiteral("Edit_Linha"));
    Edit_Ate = new QLineEdit(QStringLiteral("99"), this);
    Edit_Ate->setObjectName(QStringLiteral("Edit_Ate"));
    Button_Calcular = new QPushButton(QStringLiteral("     Calcular   "), this);
    Button_Calcular->setObjectName(QStringLiteral("Button_Calcular"));
    linhas->addWidget(Edit_Linha);
    linhas->addWidget(new QLabel(utfDoEstoque("Até"), this));
    linhas->addWidget(Edit_Ate);
    linhas->addWidget(Button_Calcular);
    criterios()->addRow(QStringLiteral("Linha"), linhas);
    connect(Button_Calcular, &QPushButton::clicked, this, &TForm_MapaDePosicoes::calcular);
    // The empty packet defines the fields before any search; calcular takes them back from the
    // data set to build its own rows.
    mostra({{campoDoResultado("Linha", data::FieldType::String, 60), campoDoResultado("TotalDePosicoes", data::FieldType::Integer),
             campoDoResultado("PosicoesOcupadas", data::FieldType::Integer)},
            {}},
           {{QStringLiteral("Linha"), QStringLiteral("Linha"), 80, {}},
            {QStringLiteral("TotalDePosicoes"), utfDoEstoque("Posiçoes ativas"), 110, {}},
            {QStringLiteral("PosicoesOcupadas"), utfDoEstoque("Posições ocupadas"), 120, {}}});
    auto *totais = new QHBoxLayout;
    Label_TotalAtivas = new QLabel(QStringLiteral("0"), this);
    Label_TotalAtivas->setObjectName(QStringLiteral("Label_TotalAtivas"));
    Label_TotalOcupadas = new QLabel(QStringLiteral("0"), this);
    Label_TotalOcupadas->setObjectName(QStringLiteral("Label_TotalOcupadas"));
    Label_Utilizado = new QLabel(this);
    Label_Utilizado->setObjectName(QStringLiteral("Label_Utilizado"));
    totais->addWidget(new QLabel(QStringLiteral("Totais"), this));
    totais->addWidget(Label_TotalAtivas);
    totais->addWidget(Label_TotalOcupadas);
    totais->addWidget(new QLabel(QStringLiteral("% Utilizado"), this));
    totais->addWidget(Label_Utilizado);
    totais->addStretch(1);
    raiz()->addLayout(totais);
}

// Lists the lines in the typed range and counts the active and the occupied positions of each with
// separate queries, so 20 lines cost 41 calls.
void TForm_MapaDePosicoes::calcular()
{
    const QString filial = this->filial();
    // Rows are collected apart and shown only when all the counts have arrived. A remote error in
    // the middle leaves the grid and the totals of the previous calculation together.
    data::DataPacket rows{ClientDataSet_Resultado->data().fields, {}};
    int ativas = 0, ocupadas = 0;
    try {
        const data::DataPacket linhas = registers::consulta(m_logistica, QString::fromUtf8(sql::LinhasDoMapa),
                                                            {parametroDoEstoque("P0", filial), parametroDoEstoque("P1", Edit_Linha->text().trimmed()),
                                                             parametroDoEstoque("P2", Edit_Ate->text().trimmed())});
        // There is no return here: the loop has nothing to do, and the code below still sets the
        // totals to 0 and clears the percentage.
        if (linhas.rows.isEmpty()) {
            mostra(rows, {});
            semResultado(utfDoEstoque("Linha não encontrada"));
        }
        for (const data::Row &l : linhas.rows) {
            // The counts receive the line as the first query returned it; only the copy for the
            // grid is trimmed.
            const QString linha = l.value(0).toString();
            const data::Params p{parametroDoEstoque("P0", filial), parametroDoEstoque("P1", linha)};
            // A query that returns no row counts as 0, because value() yields an empty row and
            // then an empty variant.
            const int a = registers::consulta(m_logistica, QString::fromUtf8(sql::PosicoesAtivasDaLinha), p).rows.value(0).value(0).toInt();
            const int o = registers::consulta(m_logistica, QString::fromUtf8(sql::PosicoesOcupadasDaLinha), p).rows.value(0).value(0).toInt();
            rows.rows.append({linha.trimmed(), a, o});
            ativas += a;
            ocupadas += o;
        }
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    mostra(rows, {});
    Label_TotalAtivas->setText(QString::number(ativas));
    Label_TotalOcupadas->setText(QString::number(ocupadas));
    const std::optional<double> usado = PercentualUtilizado(ativas, ocupadas);
    Label_Utilizado->setText(usado ? text::formatFloat(u"0.00", *usado) : QString());
}

std::optional<print::PageDocument> TForm_MapaDePosicoes::MontaRelatorio()
{
    // Calculates again, so the print follows the range and branch now in the boxes even if the
    // button was not pressed. calcular itself tells the user when no line is found.
    calcular();
    if (ClientDataSet_Resultado->isEmpty())
        return std::nullopt;
    // The footer reuses the label texts, so paper and screen show the same figures, and the
    // percentage is left out when its label is blank.
    return listagem(windowTitle(), {{"LINHA", 6}, {"POSIÇÕES ATIVAS", 40}, {"POSIÇÕES OCUPADAS", 80}},
                    linhasDoResultado(ClientDataSet_Resultado, {"Linha", "TotalDePosicoes", "PosicoesOcupadas"}),
                    {QStringLiteral("TOTAIS: ") + Label_TotalAtivas->text() + QStringLiteral(" / ") + Label_TotalOcupadas->text()
                     + (Label_Utilizado->text().isEmpty() ? QString() : QStringLiteral("   % UTILIZADO: ") + Label_Utilizado->text())},
                    QDateTime::currentDateTime());
}

TForm_PosicaoPorProduto::TForm_PosicaoPorProduto(remote::ConnectionBroker *logistica, QWidget *parent)
    : RelatorioDeEstoque("Form_PosicaoPorProduto", utfDoEstoque("Posições por produto"), QStringLiteral("Imprimir"), logistica, parent)
{
    linhaDoCliente();
    auto *linha = new QHBoxLayout;
    Edit_Posicoes = new QSpinBox(this);
    Edit_Posicoes->setObjectName(QStringLiteral("Edit_Posicoes"));
    Edit_Posicoes->setRange(0, 99999);
    Button_Ok = new QPushButton(QStringLiteral("OK"), this);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    linha->addWidget(Edit_Posicoes);
    linha->addWidget(Button_Ok);
    linha->addStretch(1);
    criterios()->addRow(utfDoEstoque("Posições acima de:"), linha);
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_PosicaoPorProduto::pesquisar);
    mostra({{campoDoResultado("CodigoDoProdutoCliente", data::FieldType::String, 20), campoDoResultado("Descricao", data::FieldType::String, 100),
             campoDoResultado("Posicoes", data::FieldType::Integer)},
            {}},
           {{QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("Produto"), 110, {}},
            {QStringLiteral("Descricao"), utfDoEstoque("Descrição"), 280, {}},
            {QStringLiteral("Posicoes"), utfDoEstoque("Posiçoes"), 80, {}}});
    // Created after the grid so that the sum stands below it.
    Edit_Soma = new QLineEdit(this);
    Edit_Soma->setObjectName(QStringLiteral("Edit_Soma"));
    Edit_Soma->setReadOnly(true);
    raiz()->addWidget(Edit_Soma);
}

// Searches with the chosen client and the number of positions in the box. An empty result leaves
// an empty grid and a sum of 0 without a message; only MontaRelatorio reports it.
void TForm_PosicaoPorProduto::pesquisar()
{
    data::DataPacket p;
    try {
        // no client chosen finds nothing
        p = registers::consulta(m_logistica, QString::fromUtf8(sql::PosicoesPorProduto),
                                {parametroDoEstoque("P0", cliente()), data::Param{QStringLiteral("P1"), Edit_Posicoes->value(), data::FieldType::Integer}});
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    int soma = 0;
    for (const data::Row &r : p.rows)
        soma += r.value(2).toInt();
    mostra(p, {});
    Edit_Soma->setText(QString::number(soma));
}

std::optional<print::PageDocument> TForm_PosicaoPorProduto::MontaRelatorio()
{
    pesquisar();
    if (ClientDataSet_Resultado->isEmpty()) {
        semResultado(utfDoEstoque("Nenhum produto acima deste número de posições"));
        return std::nullopt;
    }
    return listagem(windowTitle() + QStringLiteral(" - ") + Edit_Cliente->text(), {{"PRODUTO", 6}, {"DESCRIÇÃO", 40}, {"POSIÇÕES", 170}},
                    linhasDoResultado(ClientDataSet_Resultado, {"CodigoDoProdutoCliente", "Descricao", "Posicoes"}),
                    {QStringLiteral("TOTAL: ") + Edit_Soma->text()}, QDateTime::currentDateTime());
}

TForm_ProdutoPorLocalizacao::TForm_ProdutoPorLocalizacao(remote::ConnectionBroker *logistica, QWidget *parent)
    : RelatorioDeEstoque("Form_ProdutoPorLocalizacao", utfDoEstoque("Consulta Localização"), utfDoEstoque("Impressão"), logistica, parent)
{
    linhaDaFilial();
    auto *linha = new QHBoxLayout;
    Edit_Posicao = new QLineEdit(this);
    Edit_Posicao->setObjectName(QStringLiteral("Edit_Posicao"));
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    linha->addWidget(Edit_Posicao);
    linha->addWidget(Button_Pesquisar);
    criterios()->addRow(utfDoEstoque("Consultar Posição"), linha);
    auto *achada = new QHBoxLayout;
    Edit_NomeDaPosicao = new QLineEdit(this);
    Edit_NomeDaPosicao->setObjectName(QStringLiteral("Edit_NomeDaPosicao"));
    Edit_Picking = new QLineEdit(this);
    Edit_Picking->setObjectName(QStringLiteral("Edit_Picking"));
    for (QLineEdit *e : {Edit_NomeDaPosicao, Edit_Picking}) {
        e->setReadOnly(true);
        achada->addWidget(e);
    }
    criterios()->addRow(utfDoEstoque("Posição / Picking"), achada);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_ProdutoPorLocalizacao::pesquisar);
    // Enter moves on in these screens: leaving the box searches as the button does
    Button_Pesquisar->setFocusPolicy(Qt::NoFocus);
    connect(Edit_Posicao, &QLineEdit::editingFinished, this, [this] {
        // Qt emits editingFinished on Enter and again when the box loses focus. The modified flag
        // lets only the first one after a change search. It is cleared before the call because a
        // message shown by pesquisar takes the focus and would otherwise start a second search
        // inside the first.
        if (Edit_Posicao->isModified()) {
            Edit_Posicao->setModified(false);
            pesquisar();
        }
    });
    mostra({{campoDoResultado("CodigoDoProdutoCliente", data::FieldType::String, 20), campoDoResultado("Descricao", data::FieldType::String, 100),
             campoDoResultado("Validade", data::FieldType::DateTime), campoDoResultado("Saldo", data::FieldType::Float),
             campoDoResultado("Unidade", data::FieldType::String, 10)},
            {}},
           {{QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("Codigo Cliente"), 110, {}},
            {QStringLiteral("Descricao"), utfDoEstoque("Descrição"), 260, {}},
            {QStringLiteral("Validade"), QStringLiteral("Validade"), 90, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 70, {}},
            {QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}}});
    auto *detalhes = new QFormLayout;
    // The order of these labels is tied to the field list in mostraPalete, which fills the boxes
    // by index; a change in one needs the same change in the other.
    for (const char *rotulo : {"Lote", "Nota Fiscal", "Série", "Entrada", "Remetente", "Destinatario", "Valor unitário", "Ùltima Localização"}) {
        auto *e = new QLineEdit(this);
        // The size is read before the box is appended, so the names run from Edit_Detalhe0
        // upwards.
        e->setObjectName(QStringLiteral("Edit_Detalhe%1").arg(Detalhes.size()));
        e->setReadOnly(true);
        detalhes->addRow(utfDoEstoque(rotulo), e);
        Detalhes << e;
    }
    raiz()->addLayout(detalhes);
    // Moving to another row of the grid refreshes the detail boxes below it.
    connect(ClientDataSet_Resultado, &data::ClientDataSet::scrolled, this, [this] { mostraPalete(); });
}

void TForm_ProdutoPorLocalizacao::showEvent(QShowEvent *e)
{
    RelatorioDeEstoque::showEvent(e);
    // The focus is set once control returns to the event loop, after the show handling is over.
    // Edit_Posicao is the timer's context, so nothing runs if the box is destroyed first.
    QTimer::singleShot(0, Edit_Posicao, [this] { Edit_Posicao->setFocus(); });
}

// Works in two steps: finds the position by its full name or by its beginning, then reads the
// pallets stored at the code found. When several positions begin with the text, only the first row
// returned is used.
void TForm_ProdutoPorLocalizacao::pesquisar()
{
    const PosicaoPesquisada procura = PosicaoDaPesquisa(Edit_Posicao->text());
    if (procura.exata)
        Edit_Posicao->setText(procura.texto);
    Edit_NomeDaPosicao->clear();
    Edit_Picking->clear();
    try {
        const data::DataPacket posicao = registers::consulta(
            m_logistica, QString::fromUtf8(procura.exata ? sql::PosicaoPeloNome : sql::PosicaoPeloInicioDoNome),
            {parametroDoEstoque("P0", filial()), parametroDoEstoque("P1", procura.exata ? procura.texto : shell::EscapaLike(procura.texto) + u'%')});
        if (posicao.rows.isEmpty()) {
            // Empties the grid but keeps its fields, so the previous position's pallets do not
            // stay under the new search.
            mostra({ClientDataSet_Resultado->data().fields, {}}, {});
            mostraPalete();
            semResultado(utfDoEstoque("Posição não encontrada."));
            return;
        }
        Edit_NomeDaPosicao->setText(textoDoPacote(posicao, 0, "Descricao"));
        Edit_Picking->setText(textoDoPacote(posicao, 0, "AreaDeColeta"));
        mostra(registers::consulta(m_logistica, QString::fromUtf8(sql::PaletesDaPosicao),
                                   {parametroDoEstoque("P0", filial()), parametroDoEstoque("P1", textoDoPacote(posicao, 0, "CodigoDeLocalizacao"))}),
               {});
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    // Called directly, so the details match the new rows whether or not loading them emits
    // scrolled.
    mostraPalete();
}

// Fills the detail boxes from the current row, or clears them when there is none or the field is
// missing. Box i takes campos[i].
void TForm_ProdutoPorLocalizacao::mostraPalete()
{
    data::ClientDataSet &ds = *ClientDataSet_Resultado;
    const bool tem = ds.active() && !ds.isEmpty();
    const char *campos[] = {"Lote", "NotaFiscal", "SerieDaNotaFiscal", "Entrada", "Remetente", "Destinatario", "ValorUnitario", "NomeUltimaLocalizacao"};
    for (int i = 0; i < Detalhes.size(); ++i) {
        const data::Field *f = tem ? ds.findField(QLatin1String(campos[i])) : nullptr;
        // Index 3 is Entrada, shown as a date without its time; a null one falls through to the
        // plain text of the field.
        Detalhes[i]->setText(f ? (i == 3 && !f->isNull() ? f->asDateTime().toString(QStringLiteral("dd/MM/yyyy")) : f->asString().trimmed()) : QString());
    }
}

// Prints the pallets already in the grid and does not search again, so a position has to be found
// first.
std::optional<print::PageDocument> TForm_ProdutoPorLocalizacao::MontaRelatorio()
{
    data::ClientDataSet &ds = *ClientDataSet_Resultado;
    if (!ds.active() || ds.isEmpty()) {
        semResultado(utfDoEstoque("Posição não encontrada."));
        return std::nullopt;
    }
    const data::DataPacket p = ds.data();
    QList<PaleteDaPosicao> paletes;
    for (int i = 0; i < p.rows.size(); ++i)
        paletes.append({textoDoPacote(p, i, "CodigoDoProdutoCliente"), textoDoPacote(p, i, "Descricao"), textoDoPacote(p, i, "Unidade"),
                        textoDoPacote(p, i, "NotaFiscal"), textoDoPacote(p, i, "SerieDaNotaFiscal"), textoDoPacote(p, i, "Remetente"),
                        textoDoPacote(p, i, "Destinatario"), valorDoPacote(p, i, "Entrada").toDateTime(), valorDoPacote(p, i, "Saldo").toDouble()});
    return PaginasDoConteudoDaPosicao(paletes, QDateTime::currentDateTime());
}

TForm_CurvaAbcVendidos::TForm_CurvaAbcVendidos(remote::ConnectionBroker *logistica, QWidget *parent)
    : RelatorioDeEstoque("Form_CurvaAbcVendidos", QStringLiteral("Curva ABC de produtos Vendidos"), utfDoEstoque("Impressão"), logistica, parent)
{
    shell::DeclaracaoDaPesquisa d;
    d.filial = "ComboBox_Filial";
    d.rotuloDaFilial = QStringLiteral("Filial");
    d.periodo = "Panel_Periodo";
    d.rotuloDoPeriodo = utfDoEstoque("Período");
    d.pesquisar = nullptr;
    // montaLinha creates the branch combo and the two dates, so filial, inicio and fim can be used
    // only after it. This is why linhaDaFilial is not called here and its loading of branches is
    // repeated below.
    criterios()->addRow(m_painel->montaLinha(d, {}));
    ComboBox_Filial = m_painel->filial;
    auto *filiais = registers::novoDataSet(this, "ClientDataSet_Filial", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    try {
        m_painel->carregaFiliais(filiais, QString::fromUtf8(sql::FiliaisDoArmazem));
    } catch (const data::RemoteError &) {
        m_painel->preencheFiliais({shell::entradaDaFilial(shell::Config().Filial, {})});
    }
    const QDate hoje = QDate::currentDate();
    // The period starts as the current month to date: opened on the 20th, it runs from the 1st to
    // the 20th.
    m_painel->inicio->setDate(QDate(hoje.year(), hoje.month(), 1));
    m_painel->fim->setDate(hoje);
    linhaDoCliente();
    Button_Ok = new QPushButton(QStringLiteral("OK"), this);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    criterios()->addRow(QString(), Button_Ok);
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_CurvaAbcVendidos::pesquisar);
    mostra({{campoDoResultado("CodigoDoProduto", data::FieldType::String, 10), campoDoResultado("Descricao", data::FieldType::String, 100),
             campoDoResultado("Quantidade", data::FieldType::Float), campoDoResultado("Unidade", data::FieldType::String, 2),
             campoDoResultado("QtdMenorUnidade", data::FieldType::Float), campoDoResultado("MenorUnidade", data::FieldType::String, 2),
             campoDoResultado("Total", data::FieldType::Float)},
            {}},
           {{QStringLiteral("CodigoDoProduto"), QStringLiteral("Codigo"), 90, {}},
            {QStringLiteral("Descricao"), utfDoEstoque("Descrição"), 240, {}},
            {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 80, {}},
            {QStringLiteral("Unidade"), QStringLiteral("Unidade"), 60, {}},
            {QStringLiteral("QtdMenorUnidade"), QStringLiteral("Qtd Menor Unid"), 100, {}},
            {QStringLiteral("MenorUnidade"), QStringLiteral("Menor Unid"), 80, {}},
            {QStringLiteral("Total"), QStringLiteral("Total"), 80, {}}});
}

void TForm_CurvaAbcVendidos::pesquisar()
{
    // Cleared first, so an error anywhere below leaves printing barred instead of allowing a
    // half-filled list.
    Validado = false;
    m_linhas.clear();
    const QString filial = this->filial();
    try {
        data::Params p{parametroDoEstoque("P0", filial), parametroDoEstoque("P3", cliente())};
        p += m_painel->parametros({}, QStringLiteral("DataIni"), QStringLiteral("DataFim"));
        const data::DataPacket vendidos = registers::consulta(m_logistica, QString::fromUtf8(sql::ProdutosVendidos), p);
        for (int i = 0; i < vendidos.rows.size(); ++i)
            m_linhas.append({textoDoPacote(vendidos, i, "CodigoDoProduto"), textoDoPacote(vendidos, i, "Descricao"),
                             textoDoPacote(vendidos, i, "CodigoDoProdutoCliente"), textoDoPacote(vendidos, i, "Unidade"), {},
                             valorDoPacote(vendidos, i, "Quantidade").toDouble(), 0, 0, 0});
        // Gives the first column of the first row, or a null variant when the query finds nothing;
        // the two callers turn that into their defaults.
        const auto primeiro = [this](const char *sqlTexto, const QString &produto, const QString &valor) {
            return registers::consulta(m_logistica, QString::fromUtf8(sqlTexto), {parametroDoEstoque("P0", produto), parametroDoEstoque("P1", valor)})
                .rows.value(0)
                .value(0);
        };
        // The totals rely on ProdutosVendidos returning the rows of a product together. A product
        // with no factor uses 1, which leaves its quantity unchanged, and one with no minimum unit
        // uses UN.
        ConverteParaMenorUnidade(
            m_linhas,
            [&](const QString &produto) {
                const QVariant f = primeiro(sql::FatorDaUnidadeMaxima, produto, QStringLiteral("SIM"));
                return f.isNull() ? 1.0 : f.toDouble();
            },
            [&](const QString &produto) {
                const QString m = primeiro(sql::UnidadeMinimaDoProduto, produto, QStringLiteral("SIM")).toString().trimmed();
                return m.isEmpty() ? QStringLiteral("UN") : m;
            });
        for (ProdutoVendido &l : m_linhas)
            l.fatorImpresso = registers::consulta(m_logistica, QString::fromUtf8(sql::FatorDaUnidadeMaximaNaUnidade),
                                                  {parametroDoEstoque("P0", l.codigoDoProduto), parametroDoEstoque("P1", QStringLiteral("SIM")),
                                                   parametroDoEstoque("P2", l.unidade)})
                                  .rows.value(0)
                                  .value(0)
                                  .toDouble();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    // the grid by product and minimum unit; the print by the quantity
    QList<ProdutoVendido> naGrade = m_linhas;
    // Sorted after the totals are made. The minimum unit depends on the product alone, so rows of
    // one product compare equal and the stable sort keeps their order, with the total still on the
    // last of them. m_linhas itself keeps the query's order.
    std::stable_sort(naGrade.begin(), naGrade.end(), [](const ProdutoVendido &a, const ProdutoVendido &b) {
        return std::tie(a.codigoDoProduto, a.menorUnidade) < std::tie(b.codigoDoProduto, b.menorUnidade);
    });
    data::DataPacket rows{ClientDataSet_Resultado->data().fields, {}};
    for (const ProdutoVendido &l : naGrade)
        rows.rows.append({l.codigoDoProduto, l.descricao, l.quantidade, l.unidade, l.qtdMenorUnidade, l.menorUnidade, l.total});
    mostra(rows, {});
    // Set even when nothing was sold: the search itself succeeded, and a print then has the page
    // head and no rows.
    Validado = true;
    if (m_linhas.isEmpty())
        semResultado(utfDoEstoque("Não há produtos vendidos para este cliente no período"));
}

std::optional<print::PageDocument> TForm_CurvaAbcVendidos::MontaRelatorio()
{
    // Printing needs a completed search, because it uses m_linhas as that search left it and does
    // not query again.
    if (!Validado) {
        ui::messageBox(utfDoEstoque("O Moviento não foi passado pela validação"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return std::nullopt;
    }
    return PaginasDosVendidos(m_linhas, m_painel->inicio->date(), m_painel->fim->date(), QDateTime::currentDateTime());
}

TForm_QuantiadePallets::TForm_QuantiadePallets(remote::ConnectionBroker *logistica, QWidget *parent)
    : RelatorioDeEstoque("Form_QuantiadePallets", utfDoEstoque("Quantidade de posiçoes utilizadas por produto"), QStringLiteral("Imprimir"),
                         logistica, parent)
{
    linhaDaFilial();
    linhaDoCliente();
    Button_Calcular = new QPushButton(QStringLiteral("     Calcular   "), this);
    Button_Calcular->setObjectName(QStringLiteral("Button_Calcular"));
    criterios()->addRow(QString(), Button_Calcular);
    connect(Button_Calcular, &QPushButton::clicked, this, &TForm_QuantiadePallets::calcular);
    mostra({{campoDoResultado("CodigoDoProdutoCliente", data::FieldType::String, 20), campoDoResultado("Descricao", data::FieldType::String, 100),
             campoDoResultado("Saldo", data::FieldType::Float), campoDoResultado("Quantidade", data::FieldType::Integer)},
            {}},
           {{QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("Produto"), 110, {}},
            {QStringLiteral("Descricao"), QStringLiteral("Descricao"), 280, {}},
            {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 80, {}},
            {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 80, {}}});
}

// Reads the pallets outside picking for the branch and client. On a remote error the grid is left
// as it was; an empty result clears it before the message appears.
void TForm_QuantiadePallets::calcular()
{
    data::DataPacket p;
    try {
        p = registers::consulta(m_logistica, QString::fromUtf8(sql::PaletesForaDoPicking),
                                {parametroDoEstoque("P0", filial()), parametroDoEstoque("P1", cliente().trimmed())});
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    mostra(p, {});
    if (p.rows.isEmpty())
        semResultado(utfDoEstoque("Movimento não encontrado para este cliente"));
}

std::optional<print::PageDocument> TForm_QuantiadePallets::MontaRelatorio()
{
    calcular();
    // Returns quietly because calcular has already told the user that nothing was found.
    if (ClientDataSet_Resultado->isEmpty())
        return std::nullopt;
    return listagem(windowTitle() + QStringLiteral(" - ") + Edit_Cliente->text(), {{"PRODUTO", 6}, {"DESCRIÇÃO", 40}, {"SALDO", 150}, {"POSIÇÕES", 180}},
                    linhasDoResultado(ClientDataSet_Resultado, {"CodigoDoProdutoCliente", "Descricao", "Saldo", "Quantidade"}), {},
                    QDateTime::currentDateTime());
}

} // namespace cv::warehouse

/*
 * Builds three printed discount reports from database rows. A screen's MontaRelatorio runs its
 * query over the licence connection, copies the columns by position into plain structs and hands
 * them to a page function that knows nothing of the database. With no rows it shows a message and
 * returns no document. The page functions draw through Relatorio and keep their own line counter:
 * the counter is tested before a row is drawn, and a page break means novaPagina, then the
 * heading, then the counter back to the first body line. In the bill report the radio buttons
 * decide which conditions join the query.
 */
#include "sales/discounts/RelatoriosDeDescontos.h"

#include "billing/SituacaoDoDesconto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FieldExit.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "sales/PaginaEmGrade.h"
#include "sales/discounts/Consultas.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace cv::sales {

namespace {

namespace doDesconto = descontos;
QString rd(const char *t) { return QString::fromUtf8(t); }
// Trimming lets blank-padded column values match in comparisons, such as the one with "FATURADO"
// or the branch test that splits groups. A null value becomes an empty string.
QString txd(const QVariant &v) { return v.toString().trimmed(); }
// Used for the overall percentage of the bill report, which shows two decimals while its rows show
// whole numbers.
const QString kMascara = QStringLiteral("#,##0.00");
constexpr int kUltimaLinha = 70;

// A page of the period reports, with their heading.
struct Relatorio : PaginaEmGrade {
    using PaginaEmGrade::PaginaEmGrade;
    // The period reports' heading: date, page, the title at its column, the period and the heads.
    void cabecalhoDoPeriodo(const QDate &hoje, const QString &titulo, double colunaDoTitulo, const QString &inicio, const QString &fim,
                            const QString &colunas)
    {
        // The column heads are a single string spaced with blanks, so they line up with the
        // figures only in a fixed-pitch font at the size set last. That size, 9, also stays in
        // force for the rows, which set none of their own.
        imp.DefineFonte(rd("Courier New"));
        imp.DefineTamanhoDaFonte(10);
        imp.DefineCorDaFonte(Qt::black);
        imp.Imprime(hoje.toString(rd("dd/MM/yyyy")), 3, 6);
        imp.Imprime(rd("Pág.:   ") + QString::number(pagina), 3, 189);
        imp.DefineTamanhoDaFonte(14);
        imp.ImprimeNegrito(titulo, 3, colunaDoTitulo);
        imp.DefineTamanhoDaFonte(9);
        imp.Imprime(rd("Período de : ") + inicio, 5, 61);
        imp.Imprime(rd("até : ") + fim, 5, 116);
        imp.LinhaHorizontal(true, 6, 1, 208);
        imp.ImprimeNegrito(colunas, 7, 1);
        imp.LinhaHorizontal(true, 8, 1, 208);
    }
};

} // namespace

print::PageDocument paginasDosDescontosAAutorizar(const QList<DescontoAAutorizar> &descontos, const QString &dataDoServidor)
{
    Relatorio r(rd("Relatório de Desconto Aguardando Autorização"));
    // Captures r by reference, so the page number printed is the one current at the call. Calling
    // it before novaPagina would draw the heading on the page being left.
    const auto topo = [&] {
        r.imp.DefineFonte(rd("Courier New"));
        r.imp.DefineTamanhoDaFonte(10);
        r.imp.DefineCorDaFonte(Qt::black);
        r.imp.Imprime(dataDoServidor, 3, 6);
        r.imp.Imprime(rd("Pág.:") + QString::number(r.pagina), 3, 187);
        r.imp.DefineTamanhoDaFonte(13);
        r.imp.ImprimeNegrito(rd("Relatório de Desconto Aguardando Autorização"), 3, 45);
        r.imp.DefineTamanhoDaFonte(9);
        r.imp.LinhaHorizontal(true, 4, 5, 201);
        r.imp.Imprime(rd("Cnpj Resp.Frete      Razão Social                      Vr. Frete         Vr. Desconto         Faturado "), 5, 5);
        r.imp.LinhaHorizontal(true, 6, 5, 201);
    };
    topo();
    int linha = 8;
    for (const DescontoAAutorizar &d : descontos) {
        // Tested before drawing rather than after, so a list that exactly fills a page opens no
        // blank one: 63 rows leave linha at 71, and only a 64th row turns the page.
        if (linha > kUltimaLinha) {
            r.novaPagina();
            topo();
            linha = 8;
        }
        r.imp.Imprime(d.cnpj, linha, 5);
        // Cut to 31 characters to keep a long name out of the freight column at 107.
        r.imp.Imprime(d.razaoSocial.left(31), linha, 45);
        r.valor(linha, 107, d.frete);
        r.valor(linha, 146, d.desconto);
        r.imp.Imprime(d.faturado ? rd("SIM") : rd("NAO"), linha, 186);
        ++linha;
    }
    return r.fim();
}

// Takes the list by value because it sorts its own copy; the caller's order is untouched.
print::PageDocument paginasDosDescontosNoPeriodo(QList<DescontoNaParcela> parcelas, const QString &inicio, const QString &fim,
                                                 const QDate &hoje)
{
    // the empty branch sorts first whatever the engine does with nulls
    std::stable_sort(parcelas.begin(), parcelas.end(), [](const DescontoNaParcela &a, const DescontoNaParcela &b) {
        // Branch comes first in the key because the group tests below compare neighbouring rows
        // only: a branch scattered over the list would print several group lines and sub-totals.
        // Instalments of the same client keep the order of the query, as the sort is stable.
        return std::pair(a.filial, a.razaoSocial) < std::pair(b.filial, b.razaoSocial);
    });
    const QString titulo = rd("Relatório de Descontos no Periodo");
    Relatorio r(titulo);
    const QString colunas = rd(" CNPJ                RAZAO SOCIAL                       FATURA         VR.DUPL          DESCONTO  SALDO ATUAL");
    const auto topo = [&] { r.cabecalhoDoPeriodo(hoje, titulo, 57, inicio, fim, colunas); };
    topo();
    int linha = 9;
    // Index 0 is the instalment value, 1 the discount and 2 the balance, in both arrays. sub is
    // zeroed at the end of a group, total runs through the whole report.
    double sub[3] = {0, 0, 0}, total[3] = {0, 0, 0};
    const auto grupo = [&](const QString &filial) {
        r.imp.Imprime(rd("FILIAL: ") + filial, linha, 3);
        linha += 2;
    };
    // Draws the rule, the sums and a blank line, moving linha on by three. The sums are cleared
    // after printing, so the next group starts from zero.
    const auto subTotal = [&](const QString &filial) {
        r.imp.LinhaHorizontal(true, linha, 106, 208);
        ++linha;
        r.imp.Imprime(rd("Sub-Total da Filial: ") + filial, linha, 3);
        r.valor(linha, 131, sub[0]);
        r.valor(linha, 165, sub[1]);
        r.valor(linha, 189, sub[2]);
        sub[0] = sub[1] = sub[2] = 0;
        linha += 2;
    };
    for (qsizetype i = 0; i < parcelas.size(); ++i) {
        const DescontoNaParcela &p = parcelas[i];
        // Worked out before the page test because both the break and the normal path need it. The
        // i == 0 check comes first and keeps parcelas[i - 1] within the list.
        const bool novoGrupo = i == 0 || parcelas[i - 1].filial != p.filial;
        if (linha > kUltimaLinha) {
            r.novaPagina();
            topo();
            linha = 9;
            // A group that begins on the new page gets its line from the test that follows;
            // printing it here too would show it twice.
            if (!novoGrupo)
                grupo(p.filial);   // the group cut by the page goes on under its line
        }
        if (novoGrupo)
            grupo(p.filial);
        r.imp.Imprime(p.cnpj, linha, 3);
        r.imp.Imprime(p.razaoSocial.left(30), linha, 41);
        r.imp.Imprime(p.fatura, linha, 106);
        r.valor(linha, 131, p.valor);
        r.valor(linha, 165, p.desconto);
        r.valor(linha, 189, p.saldo);
        ++linha;
        for (int k = 0; k < 3; ++k) {
            const double v = k == 0 ? p.valor : k == 1 ? p.desconto : p.saldo;
            sub[k] += v;
            total[k] += v;
        }
        // Looks one row ahead to close the group. The size check comes first, which guards the
        // index and also closes the last group.
        if (i + 1 == parcelas.size() || parcelas[i + 1].filial != p.filial)
            subTotal(p.filial);
    }
    // the grand total on the last group's page, wherever it ends
    linha -= 1;
    // One step back puts this rule right under the last sub-total. A single branch with two rows
    // has its group line at 9, rows at 11 and 12, sub-total rule at 13 and sums at 14; linha is
    // then 16, so this rule goes to 15 and the grand total to 16.
    r.imp.LinhaHorizontal(true, linha, 1, 208);
    ++linha;
    r.imp.ImprimeNegrito(rd("Total Geral no Período >>"), linha, 3);
    r.valor(linha, 131, total[0]);
    r.valor(linha, 165, total[1]);
    r.valor(linha, 189, total[2]);
    return r.fim();
}

// The empty string tells the caller to print nothing in the percentage column, which keeps a free
// bill apart from one with a discount of 0%.
QString percentualInteiro(double desconto, double frete)
{
    // left open by the screen, which divides unguarded: no percentage of nothing
    if (frete == 0)
        return {};
    // A discount of 5 on a freight of 200 is 2.5 and gives 2, while 7 on 200 is 3.5 and gives 4.
    return text::formatFloat(u"0", text::roundHalfEven(desconto * 100.0 / frete, 0));
}

print::PageDocument paginasDosDescontosEmConhecimentos(const QList<DescontoNoConhecimento> &descontos, const QString &inicio,
                                                       const QString &fim, const QDate &hoje)
{
    Relatorio r(rd("Relatório de Descontos no Periodo"));
    const QString colunas =
        rd(" CTRC     ORG/DES  DATA        RAZAO SOCIAL                   VR.FRETE      DESCONTO     %                   ");
    const auto topo = [&] { r.cabecalhoDoPeriodo(hoje, rd("Relatório de Descontos em  Conhecimentos"), 50, inicio, fim, colunas); };
    topo();
    int linha = 9;
    double frete = 0, desconto = 0;
    for (qsizetype i = 0; i < descontos.size(); ++i) {
        const DescontoNoConhecimento &d = descontos[i];
        // Tested once per bill, where it starts, so its notes and closing rule are drawn on the
        // same page as its figures.
        if (linha > kUltimaLinha) {
            r.novaPagina();
            topo();
            linha = 9;
        }
        r.imp.Imprime(d.ctrc, linha, 2);
        r.imp.Imprime(d.filialLancamento, linha, 20);
        r.imp.Imprime(rd("/"), linha, 23);
        r.imp.Imprime(d.filialDestino, linha, 25);
        r.imp.Imprime(d.data.toString(rd("dd/MM/yyyy")), linha, 33);
        r.imp.Imprime(d.razaoSocial.left(30), linha, 54);
        r.valor(linha, 113, d.frete);
        r.valor(linha, 138, d.desconto);
        if (const QString percentual = percentualInteiro(d.desconto, d.frete); !percentual.isEmpty())
            r.imp.Imprime(percentual, linha, 167);
        if (!d.observacao1.trimmed().isEmpty())
            r.imp.Imprime(rd("MOTIVO - ") + d.observacao1.trimmed(), ++linha, 2);
        // Nine blanks, the length of "MOTIVO - ", set the second note under the text of the first.
        if (!d.observacao2.trimmed().isEmpty())
            r.imp.Imprime(QString(9, u' ') + d.observacao2.trimmed(), ++linha, 1);
        ++linha;
        r.imp.LinhaHorizontal(true, linha, 1, 208);
        linha += 2;
        frete += d.frete;
        desconto += d.desconto;
    }
    r.imp.LinhaHorizontal(true, linha, 1, 208);
    ++linha;
    r.imp.ImprimeNegrito(rd("Total Geral  >>"), linha, 3);
    r.valor(linha, 113, frete);
    r.valor(linha, 138, desconto);
    // Taken from the sums, not from the row percentages: discounts of 10 on 100 and 0 on 300 show
    // 10 and 0 in the rows but 2.5 here. The test avoids dividing by a zero freight.
    if (frete != 0)
        r.imp.Imprime(text::formatFloat(kMascara, desconto * 100.0 / frete), linha, 154);
    return r.fim();
}

// Keeps what registers::conexao returns for the licence server, not the argument itself, whose
// default is nullptr. The pointer is not deleted here.
TForm_RelatorioDeDescontosAAutorizar::TForm_RelatorioDeDescontosAAutorizar(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(rd(doDesconto::TelaDescontosAAutorizar), rd("Relatório de Descontos à Autorizar"), parent, {rd("Ajuda")}),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
}

std::optional<print::PageDocument> TForm_RelatorioDeDescontosAAutorizar::MontaRelatorio()
{
    const data::DataPacket p = registers::consulta(m_licenca, rd(doDesconto::DescontosAAutorizar),
                                                   {data::Param{rd("Situacao"), rd(cv::billing::desconto::AguardandoAutorizacao)}});
    if (p.rows.isEmpty()) {
        semResultado(rd(MsgSemDescontosAAutorizar));
        return std::nullopt;
    }
    QList<DescontoAAutorizar> l;
    // The positions follow the column order of the query, so reordering its select list means
    // changing them here. Freight (9) and discount (6) are both doubles, and swapping them would
    // compile unnoticed.
    for (const data::Row &row : p.rows)
        l.append({txd(row.value(2)), txd(row.value(3)), row.value(9).toDouble(), row.value(6).toDouble(),
                  txd(row.value(7)) == QLatin1String("FATURADO")});
    // The heading carries the server's date; the two period reports use the date of this machine.
    return paginasDosDescontosAAutorizar(l, registers::DataDoServidor(m_licenca).toString(rd("dd/MM/yyyy")));
}

TForm_DescontosNoPeriodo::TForm_DescontosNoPeriodo(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(rd(doDesconto::TelaDescontosNoPeriodo), rd("Relatório de Descontos no Periodo"), parent),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    DateTimePicker_Inicial = novaData("DateTimePicker_Inicial");
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    criterios()->addRow(rd("Data Inicial"), DateTimePicker_Inicial);
    criterios()->addRow(rd("Data Final"), DateTimePicker_Final);
}

std::optional<print::PageDocument> TForm_DescontosNoPeriodo::MontaRelatorio()
{
    // P0 to P2 are fixed; P3 and P4 are the names handed to the period helper for the two pickers.
    // All five must match the names in the query text.
    data::Params ps{data::Param{rd("P0"), rd("NAO")}, data::Param{rd("P1"), rd("002")}, data::Param{rd("P2"), rd("006")}};
    ps << shell::parametrosDoPeriodo(DateTimePicker_Inicial->date(), DateTimePicker_Final->date(), rd("P3"), rd("P4"));
    shell::MostraProcessa(rd("Buscando Descontos no Periodo..."));
    data::DataPacket p;
    // The progress notice has to be closed on failure as well, or it would stay on screen. The
    // exception is rethrown for the caller to report.
    try {
        p = registers::consulta(m_licenca, rd(doDesconto::DescontosNoPeriodo), ps);
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    // Closed before the result is examined, so the notice is gone by the time the no-rows message
    // appears.
    shell::FechaProcessa();
    if (p.rows.isEmpty()) {
        semResultado(rd(MsgSemDescontosNoPeriodo));
        return std::nullopt;
    }
    QList<DescontoNaParcela> l;
    // Values are listed in the struct's field order: branch, CNPJ, name, invoice, value, discount,
    // balance. The three amounts share a type, so a mix-up between 4, 12 and 5 shows only in the
    // printed totals.
    for (const data::Row &row : p.rows)
        l.append({txd(row.value(11)), txd(row.value(6)), txd(row.value(7)), txd(row.value(1)), row.value(4).toDouble(), row.value(12).toDouble(),
                  row.value(5).toDouble()});
    return paginasDosDescontosNoPeriodo(l, DateTimePicker_Inicial->date().toString(rd("dd/MM/yyyy")),
                                        DateTimePicker_Final->date().toString(rd("dd/MM/yyyy")), QDate::currentDate());
}

TForm_DescontoCTRC::TForm_DescontoCTRC(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(rd(doDesconto::TelaDescontoCTRC), rd("Relatorio de Desconto em Conhecimento"), parent, {}),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    QFormLayout *f = criterios();
    ComboBox_Motivo = new QComboBox(this);
    ComboBox_Motivo->setObjectName(rd("ComboBox_Motivo"));
    f->addRow(rd("Motivo"), ComboBox_Motivo);
    DateTimePicker_Inicial = novaData("DateTimePicker_Inicial");
    DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-30));
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    f->addRow(rd("Inicial"), DateTimePicker_Inicial);
    f->addRow(rd("Final"), DateTimePicker_Final);
    auto *opcoes = new QWidget(this);
    auto *h = new QHBoxLayout(opcoes);
    h->setContentsMargins(0, 0, 0, 0);
    auto *grupo = new QButtonGroup(this);
    const auto opcao = [&](const char *nome, const char *texto) {
        auto *b = new QRadioButton(rd(texto), opcoes);
        b->setObjectName(rd(nome));
        grupo->addButton(b);
        h->addWidget(b);
        // A change of choice toggles two buttons, the one released and the one pressed. Reacting
        // to the pressed one alone runs OpcaoChange once per change.
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OpcaoChange();
        });
        return b;
    };
    RadioButton_Filial = opcao("RadioButton_Filial", "Filial");
    RadioButton_Cliente = opcao("RadioButton_Cliente", "Cliente");
    RadioButton_Geral = opcao("RadioButton_Geral", "Geral");
    f->addRow(rd("Opções de Filtro"), opcoes);
    Panel_Filial = new QWidget(this);
    Panel_Filial->setObjectName(rd("Panel_Filial"));
    auto *pf = new QHBoxLayout(Panel_Filial);
    pf->setContentsMargins(0, 0, 0, 0);
    ComboBox_Origem = new QComboBox(Panel_Filial);
    ComboBox_Origem->setObjectName(rd("ComboBox_Origem"));
    ComboBox_Destino = new QComboBox(Panel_Filial);
    ComboBox_Destino->setObjectName(rd("ComboBox_Destino"));
    pf->addWidget(new QLabel(rd("Origem"), Panel_Filial));
    pf->addWidget(ComboBox_Origem, 1);
    pf->addWidget(new QLabel(rd("Destino"), Panel_Filial));
    pf->addWidget(ComboBox_Destino, 1);
    f->addRow(Panel_Filial);
    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(rd("Panel_Cliente"));
    auto *pc = new QHBoxLayout(Panel_Cliente);
    pc->setContentsMargins(0, 0, 0, 0);
    MaskEdit_Cnpj = new QLineEdit(Panel_Cliente);
    MaskEdit_Cnpj->setObjectName(rd("MaskEdit_Cnpj"));
    // With a mask, text() keeps the punctuation, so the queries receive the CNPJ in its formatted
    // form, as in 33.445.566/0001-86.
    MaskEdit_Cnpj->setInputMask(rd("99.999.999/9999-99;_"));
    Edit_RazaoSocial = new QLineEdit(Panel_Cliente);
    Edit_RazaoSocial->setObjectName(rd("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    pc->addWidget(new QLabel(rd("Cnpj"), Panel_Cliente));
    pc->addWidget(MaskEdit_Cnpj);
    pc->addWidget(Edit_RazaoSocial, 1);
    f->addRow(Panel_Cliente);
    ui::onFieldExit(MaskEdit_Cnpj, [this] { CnpjExit(); });
    // Checking the button fires toggled and with it OpcaoChange, which reads the buttons and both
    // panels. It therefore has to come after all of them are created.
    RadioButton_Geral->setChecked(true);
    OpcaoChange();
    CarregaListas();
}

void TForm_DescontoCTRC::CarregaListas()
{
    // Stops a second call from adding the entries twice. The first entry goes in before the
    // queries run, so this also holds after a load that failed.
    if (ComboBox_Motivo->count() > 0)
        return;
    // The leading blanks matter: MontaRelatorio takes the first three characters as the type, and
    // three blanks trim to nothing, which means no filter by type.
    ComboBox_Motivo->addItem(rd("         TODOS"));
    // One block covers both queries, so a remote failure on the motives skips the branches too.
    // Other kinds of exception pass through.
    try {
        for (const data::Row &r : registers::consulta(m_licenca, rd(doDesconto::TiposDoMotivo)).rows)
            ComboBox_Motivo->addItem(txd(r.value(0)) + rd(" - ") + txd(r.value(1)));
        const data::DataPacket filiais = registers::consulta(m_licenca, rd(doDesconto::FiliaisDoFiltro));
        const int filial = filiais.indexOf(rd("Filial")), sigla = filiais.indexOf(rd("Sigla"));
        for (const data::Row &r : filiais.rows)
            for (QComboBox *c : {ComboBox_Origem, ComboBox_Destino})
                c->addItem(txd(r.value(filial)) + rd(" - ") + txd(r.value(sigla)));
    } catch (const data::RemoteError &) {
        // the lists stay as they are; the report filters by what they hold
    }
    ComboBox_Motivo->setCurrentIndex(0);
}

// Choosing the client option empties its fields, so a CNPJ from an earlier choice does not come
// back. The branch lists keep their selection while hidden, which is harmless because
// MontaRelatorio looks at the buttons first.
void TForm_DescontoCTRC::OpcaoChange()
{
    Panel_Filial->setVisible(RadioButton_Filial->isChecked());
    Panel_Cliente->setVisible(RadioButton_Cliente->isChecked());
    if (RadioButton_Cliente->isChecked()) {
        MaskEdit_Cnpj->clear();
        Edit_RazaoSocial->clear();
    }
}

void TForm_DescontoCTRC::CnpjExit()
{
    const data::DataPacket p = registers::consulta(m_licenca, rd(doDesconto::ClienteDoFiltro), {data::Param{rd("P0"), MaskEdit_Cnpj->text()}});
    const int nome = p.indexOf(rd("RazaoSocial"));
    // An unknown CNPJ, or a result without the column, blanks the name left by an earlier search.
    // The row test comes first, so first() is not called on an empty list.
    Edit_RazaoSocial->setText(p.rows.isEmpty() || nome < 0 ? QString() : txd(p.rows.first().value(nome)));
}

std::optional<print::PageDocument> TForm_DescontoCTRC::MontaRelatorio()
{
    // The query grows by appended conditions, so the base text must end where another condition
    // can follow. A condition and its parameters are added together; one without the other would
    // leave the query and its parameters out of step.
    QString q = rd(doDesconto::DescontosEmConhecimentos);
    data::Params ps = shell::parametrosDoPeriodo(DateTimePicker_Inicial->date(), DateTimePicker_Final->date(), rd("Inicio"), rd("Fim"));
    // Undoes the "code - description" text built in CarregaListas: "051 - CORTESIA" gives "051".
    const QString tipo = ComboBox_Motivo->currentText().left(3).trimmed();
    if (!tipo.isEmpty()) {
        q += rd(doDesconto::FiltroDoTipo);
        ps << data::Param{rd("Tipo"), tipo};
    }
    if (RadioButton_Filial->isChecked()) {
        q += rd(doDesconto::FiltroDasFiliais);
        // The branch code is the first two characters of the entry, so "01 - " followed by the
        // abbreviation gives "01". An empty list would give an empty code.
        ps << data::Param{rd("Origem"), ComboBox_Origem->currentText().left(2)} << data::Param{rd("Destino"), ComboBox_Destino->currentText().left(2)};
    } else if (RadioButton_Cliente->isChecked()) {
        q += rd(doDesconto::FiltroDoCliente);
        ps << data::Param{rd("Cnpj"), MaskEdit_Cnpj->text().trimmed()};
    }
    shell::MostraProcessa(rd("Buscando Descontos no Periodo..."));
    data::DataPacket p;
    try {
        p = registers::consulta(m_licenca, q, ps);
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    if (p.rows.isEmpty()) {
        semResultado(rd(MsgSemDadosParaImprimir));
        return std::nullopt;
    }
    QList<DescontoNoConhecimento> l;
    // Here the columns 0 to 8 run in the same order as the struct's fields, so a column added to
    // the query belongs at its end.
    for (const data::Row &r : p.rows)
        l.append({txd(r.value(0)), txd(r.value(1)), txd(r.value(2)), r.value(3).toDate(), txd(r.value(4)), r.value(5).toDouble(), r.value(6).toDouble(),
                  txd(r.value(7)), txd(r.value(8))});
    return paginasDosDescontosEmConhecimentos(l, DateTimePicker_Inicial->date().toString(rd("dd/MM/yyyy")),
                                              DateTimePicker_Final->date().toString(rd("dd/MM/yyyy")), QDate::currentDate());
}

} // namespace cv::sales

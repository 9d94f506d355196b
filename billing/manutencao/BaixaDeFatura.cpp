/*
 * Shows one invoice chosen by number, with a search tab and a read-only tab fed by the same data
 * set. The constructor builds both tabs and binds the edits to ClientDataSet_Fatura, which stays
 * closed until the first search. Leaving the number field or clicking the search button runs
 * Pesquisar, which fills the query with company, series and number, opens the set and refreshes
 * the bound edits. The company and series come from the session on the first show, so a search
 * made before that uses the constructor's values.
 */
#include "billing/manutencao/BaixaDeFatura.h"

#include "billing/Consultas.h"
#include "billing/manutencao/CampoDeValor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/XPButton.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

QString u8f(const char *s) { return QString::fromUtf8(s); }

// A tamanho of 0 sets no length limit. The edit belongs to pai, and its handler is tied to the
// edit itself, so the two go away together.
QLineEdit *campoDaBusca(const char *nome, int tamanho, bool leitura, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    e->setReadOnly(leitura);
    // textEdited fires for typing but not for setText, so upper-casing the text here does not call
    // the handler again. setText sends the cursor to the end, hence the saved position: without
    // it, a letter typed in the middle would throw the cursor past the rest of the text.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &s) {
        const int cursor = e->cursorPosition();
        e->setText(s.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

// A read-only field of the invoice found; an empty field name stays empty (an instalment field
// the look-up does not select).
void mostrador(QGridLayout *g, int linha, int coluna, const char *rotulo, const char *nome, data::ClientDataSet *ds, const char *campo)
{
    // Each logical row takes two grid rows, the label above its field: linha 2 puts the label on
    // grid row 4 and the edit on row 5.
    g->addWidget(new QLabel(u8f(rotulo)), linha * 2, coluna);
    auto *e = new ui::DBEdit;
    e->setObjectName(QLatin1String(nome));
    if (*campo)
        e->setDataField(ds, QLatin1String(campo));
    e->setReadOnly(true);
    // Tab passes over these fields, while a click still gives them focus, so their text can be
    // selected and copied.
    e->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(e, linha * 2 + 1, coluna);
}

} // namespace

TForm_BaixaDeFatura::TForm_BaixaDeFatura(remote::ConnectionBroker *faturamento, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_BaixaDeFatura"));
    setWindowTitle(QStringLiteral("Recebimento de Contas"));
    // Closing the window deletes it, so it must be created with new, and a pointer kept by the
    // caller is not valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Changing the flags of a visible window hides it in Qt, so this belongs here, before the
    // first show.
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    ClientDataSet_Fatura = registers::novoDataSet(this, "ClientDataSet_Fatura", shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")),
                                                  QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl);

    TabSheet_Consulta = new QWidget;
    TabSheet_Consulta->setObjectName(QStringLiteral("TabSheet_Consulta"));
    PageControl->addTab(TabSheet_Consulta, QStringLiteral("Consulta"));
    auto *c = new QVBoxLayout(TabSheet_Consulta);
    auto *busca = new QHBoxLayout;
    Edit_Empresa = campoDaBusca("Edit_Empresa", 2, true, TabSheet_Consulta);
    // Starting values for company and series; showEvent puts the session's own in their place.
    Edit_Empresa->setText(QStringLiteral("01"));
    Edit_Serie = campoDaBusca("Edit_Serie", 0, true, TabSheet_Consulta);
    Edit_Serie->setText(QStringLiteral("FAT"));
    Edit_Fatura = campoDaBusca("Edit_Fatura", 0, false, TabSheet_Consulta);
    BitBtn1 = new QPushButton(QStringLiteral(" Pesquisar"), TabSheet_Consulta);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    for (auto [rotulo, campo] : {std::pair{"Empresa", Edit_Empresa}, std::pair{"Serie", Edit_Serie}, std::pair{"Fatura", Edit_Fatura}}) {
        busca->addWidget(new QLabel(QLatin1String(rotulo)));
        busca->addWidget(campo);
    }
    busca->addWidget(BitBtn1);
    busca->addStretch();
    c->addLayout(busca);
    DBGrid = registers::novaGrade(TabSheet_Consulta, "DBGrid", ClientDataSet_Fatura,
                                  {{QStringLiteral("Fatura"), QStringLiteral("Fatura"), 80, {}},
                                   {QStringLiteral("Emissao"), u8f("Emissão"), 90, {}},
                                   {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 300, {}},
                                   {QStringLiteral("ValorDaFatura"), QStringLiteral("Valor da Fatura"), 100, {}},
                                   {QStringLiteral("SituacaoDaFatura"), u8f("Situação"), 90, {}}});
    c->addWidget(DBGrid);

    TabSheet_Fatura = new QWidget;
    TabSheet_Fatura->setObjectName(QStringLiteral("TabSheet_Fatura"));
    PageControl->addTab(TabSheet_Fatura, QStringLiteral("Fatura"));
    auto *f = new QVBoxLayout(TabSheet_Fatura);
    auto *g = new QGridLayout;
    f->addLayout(g);
    mostrador(g, 0, 0, "Fatura", "DBEdit_Fatura", ClientDataSet_Fatura, "Fatura");
    mostrador(g, 0, 1, "Emissão", "DBEdit_Emissao", ClientDataSet_Fatura, "Emissao");
    mostrador(g, 0, 2, "Cliente", "DBEdit_RazaoSocial", ClientDataSet_Fatura, "RazaoSocial");
    mostrador(g, 1, 0, "Valor da Duplicata", "DBEdit_ValorDaDuplicata", ClientDataSet_Fatura, "");
    mostrador(g, 1, 1, "Desconto", "DBEdit_Desconto", ClientDataSet_Fatura, "Desconto");
    mostrador(g, 1, 2, "Serie", "DBEdit_SerieDaFatura", ClientDataSet_Fatura, "SerieDaFatura");
    mostrador(g, 2, 0, "Ordem", "DBEdit_Ordem", ClientDataSet_Fatura, "");
    mostrador(g, 2, 1, "Vencimento", "DBEdit_Vencimento", ClientDataSet_Fatura, "");
    mostrador(g, 2, 2, "Valor a Pagar", "DBEdit_ValorAPagar", ClientDataSet_Fatura, "");
    auto *baixa = new QHBoxLayout;
    baixa->addWidget(new QLabel(QStringLiteral("Valor Pago")));
    CurrencyEdit_Valor = campoDeValor("CurrencyEdit_Valor", TabSheet_Fatura);
    baixa->addWidget(CurrencyEdit_Valor);
    SpeedButton1 = new ui::TtfXPButton(TabSheet_Fatura);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCaption(QStringLiteral("Baixar"));
    SpeedButton1->setGlyphTextGap(3);
    SpeedButton1->setFixedSize(75, 25);
    SpeedButton1->setEnabled(false);
    baixa->addWidget(SpeedButton1);
    baixa->addStretch();
    f->addLayout(baixa);
    f->addStretch();

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    BitBtn_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    rodape->addWidget(BitBtn_Fechar);
    raiz->addLayout(rodape);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    ui::onFieldExit(Edit_Fatura, [this] { Pesquisar(); }, {BitBtn1});
}

void TForm_BaixaDeFatura::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A window gets a show event each time it is shown again. The flag limits the set-up to the
    // first one, so a later show does not pull the focus back to the number.
    if (m_mostrada)
        return;
    m_mostrada = true;
    const shell::TConfig &c = shell::Config();
    Edit_Empresa->setText(c.Empresa);
    // The series is the letter F followed by the branch, cut to three characters: branch "02"
    // gives "F02".
    Edit_Serie->setText((QStringLiteral("F") + c.Filial).left(3));
    Edit_Fatura->setFocus();
}

// Each call reads the invoice afresh, even for a number already on display. A true result means
// that the set has at least one row.
bool TForm_BaixaDeFatura::Pesquisar()
{
    // A blank number leaves before the set is touched, so an invoice found earlier stays on
    // display.
    if (Edit_Fatura->text().trimmed().isEmpty())
        return false;
    try {
        // Adding 0 with a width of 8 just pads: "123" becomes "00000123". When the text cannot be
        // converted the exception is caught before setText runs, so the field keeps what was typed
        // and no query is sent.
        Edit_Fatura->setText(shell::IncrementaComZeros(Edit_Fatura->text().trimmed(), 0, 8));
    } catch (const std::exception &) {
        return false;
    }
    ClientDataSet_Fatura->close();
    ClientDataSet_Fatura->setCommandText(QString::fromUtf8(consultas::FaturaDaBaixaAntiga));
    ClientDataSet_Fatura->setParam(QStringLiteral("P0"), Edit_Empresa->text());
    ClientDataSet_Fatura->setParam(QStringLiteral("P1"), Edit_Serie->text());
    ClientDataSet_Fatura->setParam(QStringLiteral("P2"), Edit_Fatura->text());
    ClientDataSet_Fatura->open();
    // The formats are given to the fields after the open, once per search. findField may return
    // null for a column the query does not select, and that column is then skipped.
    for (const auto &[campo, formato] : {std::pair{"Emissao", "dd/mm/yyyy"}, std::pair{"ValorDaFatura", "#,##0.00"}, std::pair{"Desconto", "#,##0.00"}})
        if (data::Field *f = ClientDataSet_Fatura->findField(QLatin1String(campo)))
            f->setDisplayFormat(QLatin1String(formato));
    // Comes after the formats, so the edits pick them up, and before the empty test, so a failed
    // search does not leave the previous invoice in the edits.
    for (ui::DBEdit *e : TabSheet_Fatura->findChildren<ui::DBEdit *>())
        e->refresh();
    if (ClientDataSet_Fatura->isEmpty()) {
        ui::showMessage(u8f("Fatura não encontrada."));
        SpeedButton1->setEnabled(false);
        return false;
    }
    return true;
}

} // namespace cv::billing

/*
 * Lets the user consult a campaign, see its current brand and replace it with another one, all
 * through the operational broker. Consultar fills the grid and the list of alternative brands;
 * Alterar takes its arguments from these two widgets, so they are the state shared between the
 * steps. Both are emptied at the start of a consultation and after a successful change, which
 * forces a new consultation before the next change.
 */
#include "sales/campaigns/AlteraBandeira.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::Param;
namespace sql = consultas;

TForm_AlteraBandeira::TForm_AlteraBandeira(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, u8("Operacional")))
{
    setObjectName(u8("Form_AlteraBandeira"));
    setWindowTitle(u8("Alterar Bandeira de Campanha"));
    // Closing destroys the window, so it must be allocated on the heap and not be touched by the
    // opener afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Alterar = new QToolButton(barra);
    ToolButton_Alterar->setObjectName(u8("ToolButton_Alterar"));
    ToolButton_Alterar->setText(u8("Alterar a Bandeira"));
    ToolButton_Alterar->setToolTip(u8("Altera a Bandeira da Campanha"));
    barra->addWidget(ToolButton_Alterar);
    auto *fechar = new QToolButton(barra);
    fechar->setObjectName(u8("ToolButton_Fechar"));
    fechar->setText(u8("Fechar"));
    barra->addWidget(fechar);
    v->addWidget(barra);

    auto *linha = new QHBoxLayout;
    Edit_CodigoDaCampanha = new QLineEdit(this);
    Edit_CodigoDaCampanha->setObjectName(u8("Edit_CodigoDaCampanha"));
    Edit_CodigoDaCampanha->setMaxLength(10);
    Button_Consultar = new QPushButton(u8("Consultar"), this);
    Button_Consultar->setObjectName(u8("Button_Consultar"));
    linha->addWidget(new QLabel(u8("Código da Campanha"), this));
    linha->addWidget(Edit_CodigoDaCampanha);
    linha->addWidget(Button_Consultar);
    linha->addStretch(1);
    v->addLayout(linha);

    DBGrid_Campanha = new QTableWidget(0, 3, this);
    DBGrid_Campanha->setObjectName(u8("DBGrid_Campanha"));
    DBGrid_Campanha->setHorizontalHeaderLabels({u8("Campanha"), u8("Descrição"), u8("Bandeira Atual")});
    // More than a display matter: Alterar reads the campaign number back from a cell, so an
    // editable grid would let the user change which campaign is altered.
    DBGrid_Campanha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Campanha->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Campanha->horizontalHeader()->setStretchLastSection(true);
    DBGrid_Campanha->verticalHeader()->hide();
    DBGrid_Campanha->setColumnWidth(0, 100);
    DBGrid_Campanha->setColumnWidth(1, 300);
    v->addWidget(DBGrid_Campanha, 1);

    auto *form = new QFormLayout;
    ComboBox_NovaBandeira = new QComboBox(this);
    ComboBox_NovaBandeira->setObjectName(u8("ComboBox_NovaBandeira"));
    ComboBox_NovaBandeira->setMinimumWidth(320);
    form->addRow(u8("Nova Bandeira"), ComboBox_NovaBandeira);
    v->addLayout(form);

    ui::onFieldExit(Edit_CodigoDaCampanha, [this] { CampanhaSaiu(); }, {Button_Consultar});
    // The exit check runs again on the click, so the query gets the zero-filled number; a text
    // that is not a number stops here with its message.
    connect(Button_Consultar, &QPushButton::clicked, this, [this] {
        if (CampanhaSaiu())
            Consultar();
    });
    connect(ToolButton_Alterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(fechar, &QToolButton::clicked, this, &QWidget::close);
    setMinimumSize(640, 360);   // the three columns read whole
    Edit_CodigoDaCampanha->setFocus();
}

bool TForm_AlteraBandeira::CampanhaSaiu()
{
    const QString texto = Edit_CodigoDaCampanha->text().trimmed();
    // An empty field is accepted, so the user can leave it without being held back by a message.
    if (texto.isEmpty())
        return true;
    try {
        // Adding 0 keeps the value and uses only the filling to ten digits: "123" becomes
        // "0000000123". The conversion error is what reveals a text that is not a number.
        Edit_CodigoDaCampanha->setText(shell::IncrementaComZeros(texto, 0, 10));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Digite somente Número..."));
        Edit_CodigoDaCampanha->setFocus();
        return false;
    }
    return true;
}

// Leaves the grid with no rows, which is the sign Alterar uses for "nothing consulted".
void TForm_AlteraBandeira::limpa()
{
    DBGrid_Campanha->setRowCount(0);
    ComboBox_NovaBandeira->clear();
}

void TForm_AlteraBandeira::Consultar()
{
    // Runs before the reads, so after an error or an empty result no earlier campaign remains that
    // Alterar could act on.
    limpa();
    data::DataPacket campanha;
    data::DataPacket outras;
    try {
        // Both reads finish before anything is drawn. If the second one fails, the screen stays
        // empty rather than showing a campaign without its list of brands.
        campanha = registers::consulta(m_operacional, QLatin1String(sql::BandeirasDaCampanhaAAlterar),
                                       {Param{u8("Filial"), shell::Config().Filial.trimmed()},
                                        Param{u8("CodigoDaCampanha"), Edit_CodigoDaCampanha->text().trimmed()}});
        // The fourth column of the first row, the current brand's code, is the key of the second
        // read. The grid does not show it, as the loop below copies only columns 0 to 2.
        if (!campanha.rows.isEmpty())
            outras = registers::consulta(m_operacional, QLatin1String(sql::OutrasBandeiras),
                                         {Param{u8("CodigoDaBandeira"), campanha.rows.first().value(3).toString().trimmed()}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (campanha.rows.isEmpty()) {
        ui::showMessage(u8("Não há dados para a Descrição de Campanha Informada!"));
        Edit_CodigoDaCampanha->setFocus();
        return;
    }
    DBGrid_Campanha->setRowCount(int(campanha.rows.size()));
    for (int i = 0; i < campanha.rows.size(); ++i)
        for (int col = 0; col < 3; ++col)
            DBGrid_Campanha->setItem(i, col, new QTableWidgetItem(campanha.rows.at(i).value(col).toString().trimmed()));
    // Alterar cuts the code back out of this text with left(5), so the code has to stay in front
    // and be five characters long: "00012-ABC" gives "00012". A change of format here needs the
    // same change there.
    for (const data::Row &r : outras.rows)
        ComboBox_NovaBandeira->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    ComboBox_NovaBandeira->setCurrentIndex(ComboBox_NovaBandeira->count() > 0 ? 0 : -1);
}

bool TForm_AlteraBandeira::Alterar()
{
    // Also protects the read of cell (0, 0) below, since item() returns null in a grid without
    // rows.
    if (DBGrid_Campanha->rowCount() == 0) {
        ui::showMessage(u8("Não Campanha selecionada para alteração de Bandeira..."));
        Edit_CodigoDaCampanha->setFocus();
        return false;
    }
    // The number comes from the grid and not from the edit field, which may have been retyped
    // since the consultation; the user confirms and changes the campaign that is on screen.
    const QString campanha = DBGrid_Campanha->item(0, 0)->text();
    if (!ui::askYesNo(u8("Confirma a alteração da Bandeira desta Campanha nº ") + campanha + u8("?")))
        return false;
    try {
        m_operacional->appServer().call(QLatin1String(sql::MetodoAlterarBandeira),
                                        {remote::Arg(shell::Config().Filial.trimmed()), remote::Arg(campanha),
                                         remote::Arg(ComboBox_NovaBandeira->currentText().left(5))});
    } catch (const data::RemoteError &e) {
        // the old screen reported success whatever happened; a refusal is shown with the server's reason
        ui::showMessage(e.message());
        // The grid and the chosen brand are kept, so the user can try again without a new
        // consultation.
        return false;
    }
    ui::showMessage(u8("Ok. Bandeira alterada, favor re-imprimir os Protocolos!"));
    // The grid would still show the former brand. The number stays in its field, so Consultar can
    // read the campaign again at once.
    limpa();
    return true;
}

} // namespace cv::sales

/*
 * Runs a modal search that returns the CPF or CNPJ of a driver or owner picked from a grid.
 * PesquisaMotoristaProprietario builds the dialog, runs it and, once it is accepted, reads the row
 * under the dataset's cursor. Inside the dialog, the search button turns the typed text into a
 * query on the same ClientDataSet that the grid shows and the caller reads afterwards. A search
 * therefore has to leave rows in that dataset before an OK yields a result.
 */
#include "registers/ConsultaMotoristaProprietario.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

namespace {
// "Ativo" is shown in red.
class TextoVermelho : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call comes first because it fills the option from the model, including any
    // foreground colour the model supplies, which would replace the red. HighlightedText is set as
    // well so that the text stays red on a selected row.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->palette.setColor(QPalette::Text, Qt::red);
        option->palette.setColor(QPalette::HighlightedText, Qt::red);
    }
};
} // namespace

TForm_ConsultaMotoristaProprietario::TForm_ConsultaMotoristaProprietario(remote::ConnectionBroker *operacional, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaMotoristaProprietario"));
    setWindowTitle(QStringLiteral("Consulta Motorista-Proprietário"));
    ClientDataSet_MotoristaProprietario = new data::ClientDataSet(this);
    ClientDataSet_MotoristaProprietario->setObjectName(QStringLiteral("ClientDataSet_MotoristaProprietario"));
    ClientDataSet_MotoristaProprietario->setRemoteServer(conexao(operacional, Servidor::Operacional));
    ClientDataSet_MotoristaProprietario->setProviderName(QStringLiteral("DataSetProvider_MotoristaProprietario"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Pesquisa")));
    Edit_Pesquisa = new ui::MaskEdit;
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    Edit_Pesquisa->setUpperCase(true);
    linha->addWidget(Edit_Pesquisa, 1);
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    linha->addWidget(BitBtn_Pesquisar);
    raiz->addLayout(linha);
    DBGrid_MotoristaProprietario =
        shell::CriaGradeConsulta(this, ClientDataSet_MotoristaProprietario,
                                 {{QStringLiteral("CnpjCpf"), QStringLiteral("Cnpj-Cpf"), 130, {}},
                                  {QStringLiteral("ProprietarioMotoristaAmbos"), QStringLiteral("Tipo"), 100, {}},
                                  {QStringLiteral("Nome"), QStringLiteral("Nome"), 250, {}},
                                  {QStringLiteral("ValidadeDaCnh"), QStringLiteral("Validade da Cnh"), 90, QStringLiteral("dd/mm/yyyy")},
                                  {QStringLiteral("Ativo"), QStringLiteral("Ativo"), 40, {}}},
                                 QStringLiteral("DBGrid_MotoristaProprietario"));
    // Column 4 is "Ativo", counted from 0 in the list above, so reordering that list means
    // changing this index. A view does not take ownership of its delegate; the grid, given as
    // parent, frees it.
    DBGrid_MotoristaProprietario->setItemDelegateForColumn(4, new TextoVermelho(DBGrid_MotoristaProprietario));
    raiz->addWidget(DBGrid_MotoristaProprietario, 1);
    // LinhaOkCancelar fills in both button pointers, so every use of them has to come after this
    // line.
    raiz->addLayout(shell::LinhaOkCancelar(this, BitBtn_Ok, BitBtn_Cancelar));
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    // Push buttons in a QDialog are auto-default, so a focused OK would take Enter for itself.
    // With that off, Enter stays with the default button.
    BitBtn_Ok->setAutoDefault(false);
    BitBtn_Pesquisar->setDefault(true);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ConsultaMotoristaProprietario::BitBtn_PesquisarClick);
    // leaving the text, whichever way, leads to "Pesquisar"; the dialog's buttons still take their click
    ui::onFieldExit(Edit_Pesquisa, [this] { BitBtn_Pesquisar->setFocus(Qt::OtherFocusReason); }, {BitBtn_Pesquisar, BitBtn_Ok, BitBtn_Cancelar});
    // Enter in the edit presses the default button "Pesquisar": one search, the dialog stays
    shell::InstalaTeclasDeConsulta(this, nullptr, 0, 0);
    resize(640, 380);
}

void TForm_ConsultaMotoristaProprietario::BitBtn_PesquisarClick()
{
    const QString texto = Edit_Pesquisa->value().trimmed();
    if (texto.isEmpty()) {
        reject();
        return;
    }
    auto *ds = ClientDataSet_MotoristaProprietario;
    // The dataset is closed and its old parameters dropped before the new command text goes in, so
    // nothing of the previous search is left when it reopens.
    ds->close();
    ds->params().clear();
    ds->setCommandText(QStringLiteral("Select CnpjCpf,ProprietarioMotoristaAmbos,Nome,Telefone,Cnh,ValidadeDaCnh,Ativo from MOTORISTAPROPRIETARIO "
                                      "where Nome Like :P0")
                       + QLatin1String(shell::ClausulaEscape));
    // The text matches the start of the name: "ANA" is sent as "ANA%" and finds "ANA MARIA" but
    // not "MARIANA". EscapaLike and the ClausulaEscape appended above belong together; change both
    // or neither.
    ds->setParam(QStringLiteral("P0"), shell::EscapaLike(texto) + u'%');
    const bool achou = shell::AbreComEspera(*ds, QString());
    BitBtn_Ok->setEnabled(achou);
    if (!achou) {
        // An active dataset here means the query ran and returned no rows. If it is not active,
        // this message would be untrue and is skipped.
        if (ds->active())
            ui::showMessage(QStringLiteral("Nenhum registro foi encontrado para esta pesquisa"));
        Edit_Pesquisa->setFocus();
        return;
    }
    Edit_Pesquisa->clear();
    DBGrid_MotoristaProprietario->setFocus();
}

// Returns an empty string when the user cancels or no row is available. Nome is optional and is
// cleared first, so a cancelled search never leaves the caller with an old name.
QString PesquisaMotoristaProprietario(const QString &Tipo, const QString &Titulo, QString *Nome)
{
    if (Nome)
        Nome->clear();
    TForm_ConsultaMotoristaProprietario dlg(nullptr, QApplication::activeWindow());
    dlg.Tipo = Tipo;
    dlg.setWindowTitle(Titulo);
    dlg.Edit_Pesquisa->setFocus();
    auto *ds = dlg.ClientDataSet_MotoristaProprietario;
    // Accepted alone is not enough, because the dataset is closed until a search has run and may
    // be empty after one. Both strings are read while dlg, which owns the dataset, is still alive.
    if (ui::runModal(dlg) != QDialog::Accepted || !ds->active() || ds->isEmpty())
        return {};
    if (Nome)
        *Nome = ds->fieldByName(QStringLiteral("Nome"))->asString();
    return ds->fieldByName(QStringLiteral("CnpjCpf"))->asString();
}

} // namespace cv::registers

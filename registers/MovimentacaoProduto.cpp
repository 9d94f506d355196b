/*
 * Records an entry or exit of a check-list product at one branch, in two steps on two tabs. The
 * row current in the product grid decides which product the second tab works on, and switching to
 * that tab reloads the stock rows for it. The balance label and the counterpart list are then
 * worked out from those rows and from the branch chosen. OkClick checks the quantity, lets the
 * server do the movement and reloads by the same path, so the balance shown afterwards comes from
 * the server. Branches travel as display text whose first two characters are the code.
 */
#include "registers/MovimentacaoProduto.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using data::ClientDataSet;

TForm_MovimentacaoProduto::TForm_MovimentacaoProduto(remote::ConnectionBroker *cadastro, QWidget *parent)
    : QWidget(parent), m_cadastro(conexao(cadastro, Servidor::OperacionalCadastro))
{
    setObjectName(QStringLiteral("Form_MovimentacaoProduto"));
    setWindowTitle(QStringLiteral("Movimentação de Produto"));
    // Closing destroys the widget, so it has to be created with new, and no pointer to it may be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    const auto ds = [this](const char *nome, const QString &sql) { return novoDataSet(this, nome, m_cadastro, QStringLiteral("DataSetProvider_Geral"), sql); };
    ClientDataSet_Produto = ds("ClientDataSet_Produto", QStringLiteral("Select * From CHECKLISTPRODUTO"));
    // The left joins keep a stock row even when its product or branch record is missing; Descricao
    // or Sigla then comes back null. The parameter is set in MostraMovimentacao, which is why this
    // query is not opened in the constructor.
    ClientDataSet_Estoque = ds("ClientDataSet_Estoque",
                               QStringLiteral("select clEst.CodigoDoProduto, clEst.Filial, clPro.Descricao, Fil.Sigla, clEst.Saldo from "
                                              "checklistprodutoestoque clEst left join checklistproduto clPro on "
                                              "(clPro.CodigoDoProduto=clEst.CodigoDoProduto) left join filial fil on (fil.filial=clEst.filial) "
                                              "where clEst.CodigoDoProduto = :CodigoDoProduto"));

    auto *raiz = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);
    auto *produtos = new QWidget;
    auto *pv = new QVBoxLayout(produtos);
    DBGrid_Produto = shell::CriaGradeConsulta(produtos, ClientDataSet_Produto,
                                              {{QStringLiteral("CodigoDoProduto"), QStringLiteral("Codigo"), 80, {}},
                                               {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 320, {}}},
                                              QStringLiteral("DBGrid_Produto"));
    pv->addWidget(DBGrid_Produto);
    PageControl->addTab(produtos, QStringLiteral("Produtos"));

    auto *mov = new QWidget;
    auto *form = new QFormLayout(mov);
    Label_Descricao = new QLabel(mov);
    Label_Descricao->setObjectName(QStringLiteral("Label_Descricao"));
    form->addRow(QStringLiteral("Produto"), Label_Descricao);
    ComboBox_Filial = new QComboBox(mov);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    form->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    Label_Saldo = new QLabel(QStringLiteral("0"), mov);
    Label_Saldo->setObjectName(QStringLiteral("Label_Saldo"));
    form->addRow(QStringLiteral("Saldo"), Label_Saldo);
    ComboBox_Tipo = new QComboBox(mov);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // The order matters: OkClick and the label handler test the index, with 0 as the entry and 1
    // as the exit.
    ComboBox_Tipo->addItems({QStringLiteral("Entrada"), QStringLiteral("Saida")});
    form->addRow(QStringLiteral("Tipo"), ComboBox_Tipo);
    Label_OrigemDestino = new QLabel(QStringLiteral("Origem"), mov);
    Label_OrigemDestino->setObjectName(QStringLiteral("Label_OrigemDestino"));
    ComboBox_OrigemDestino = new QComboBox(mov);
    ComboBox_OrigemDestino->setObjectName(QStringLiteral("ComboBox_OrigemDestino"));
    form->addRow(Label_OrigemDestino, ComboBox_OrigemDestino);
    Edit_Quantidade = new QLineEdit(mov);
    Edit_Quantidade->setObjectName(QStringLiteral("Edit_Quantidade"));
    form->addRow(QStringLiteral("Quantidade"), Edit_Quantidade);
    Edit_Referente = new QLineEdit(mov);
    Edit_Referente->setObjectName(QStringLiteral("Edit_Referente"));
    Edit_Referente->setMaxLength(100);
    form->addRow(QStringLiteral("Referente"), Edit_Referente);
    auto *ok = new QPushButton(QStringLiteral("OK"), mov);
    ok->setObjectName(QStringLiteral("Button_Ok"));
    form->addRow(QString(), ok);
    auto *estoque = shell::CriaGradeConsulta(mov, ClientDataSet_Estoque,
                                             {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                              {QStringLiteral("Sigla"), QStringLiteral("Sigla"), 60, {}},
                                              {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 90, QStringLiteral("###,##0.00")}},
                                             QStringLiteral("DBGrid_Estoque"));
    form->addRow(estoque);
    PageControl->addTab(mov, QStringLiteral("Movimentação"));
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("Button_Fechar"));
    raiz->addWidget(fechar, 0, Qt::AlignRight);

    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, &TForm_MovimentacaoProduto::OkClick);
    // Index 1 is the movement page, by the order of the addTab calls. Reloading on each visit
    // picks up a product chosen in the grid since the last one.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            MostraMovimentacao();
    });
    // activated fires only when the user picks an item, not on setCurrentIndex. Code that selects
    // a branch itself therefore relies on MostraMovimentacao to refresh the balance later.
    connect(ComboBox_Filial, &QComboBox::activated, this, &TForm_MovimentacaoProduto::AtualizaFilial);
    connect(ComboBox_Tipo, &QComboBox::currentIndexChanged, this, [this](int i) {
        Label_OrigemDestino->setText(i == 0 ? QStringLiteral("Origem") : QStringLiteral("Destino"));
    });
    // Moving to another product puts the branch back to the configured one. While the combo is
    // still empty findText gives -1 and nothing is selected.
    connect(ClientDataSet_Produto, &ClientDataSet::scrolled, this, [this] {
        const int i = ComboBox_Filial->findText(shell::Config().Filial, Qt::MatchStartsWith);
        if (i >= 0)
            ComboBox_Filial->setCurrentIndex(i);
    });

    shell::AbreComEspera(*ClientDataSet_Produto, QString());
    const data::DataPacket filiais = consulta(m_cadastro, QStringLiteral("select filial, sigla from filial where filial <> :filial order by filial "),
                                              {data::Param{QStringLiteral("filial"), QStringLiteral("FR")}});
    // A row with code "SP" and sigla "SAO" becomes "SP - SAO", and left(2) later recovers "SP".
    // The codes must therefore be two characters long, and the trim removes padding that would
    // shift the text.
    for (const data::Row &r : filiais.rows)
        m_filiais << r.value(0).toString().trimmed() + QStringLiteral(" - ") + r.value(1).toString().trimmed();
    ComboBox_Filial->addItems(m_filiais);
    // The combo has only now been filled, so the configured branch is looked up here. Without a
    // match the first branch stays selected.
    const int i = ComboBox_Filial->findText(shell::Config().Filial, Qt::MatchStartsWith);
    if (i >= 0)
        ComboBox_Filial->setCurrentIndex(i);
    resize(560, 460);
}

void TForm_MovimentacaoProduto::MostraMovimentacao()
{
    Label_Descricao->setText(texto(ClientDataSet_Produto, "Descricao"));
    // The dataset is closed before the parameter changes so that the open runs the query again for
    // the current product. AtualizaFilial comes last because it reads the rows just loaded.
    ClientDataSet_Estoque->close();
    ClientDataSet_Estoque->setParam(QStringLiteral("CodigoDoProduto"), texto(ClientDataSet_Produto, "CodigoDoProduto"));
    shell::AbreComEspera(*ClientDataSet_Estoque, QString());
    AtualizaFilial();
}

// Searches the loaded stock rows and sends no query. A closed dataset or a branch without a row
// counts as 0, which makes OkClick refuse any exit from it.
double TForm_MovimentacaoProduto::Saldo() const
{
    ClientDataSet *e = ClientDataSet_Estoque;
    const QString filial = ComboBox_Filial->currentText().left(2);
    if (!e->active())
        return 0;
    for (int i = 0; i < e->recordCount(); ++i)
        if (e->valueAt(i, e->fieldByName(QStringLiteral("Filial"))).toString().trimmed() == filial)
            return e->valueAt(i, e->fieldByName(QStringLiteral("Saldo"))).toDouble();
    return 0;
}

void TForm_MovimentacaoProduto::AtualizaFilial()
{
    Label_Saldo->setText(text::formatFloat(QStringLiteral("###,##0.00"), Saldo()));
    ComboBox_OrigemDestino->clear();
    // The blank first entry becomes the selection after the clear, so a movement can go out with
    // no counterpart; its code is then an empty string. The chosen branch is skipped below so that
    // it cannot be both origin and destination.
    ComboBox_OrigemDestino->addItem(QString());
    for (const QString &f : m_filiais)
        if (f != ComboBox_Filial->currentText())
            ComboBox_OrigemDestino->addItem(f);
}

void TForm_MovimentacaoProduto::OkClick()
{
    bool numero = false;
    const double quantidade = QString(Edit_Quantidade->text()).replace(u',', u'.').toDouble(&numero);
    if (!numero || !(quantidade > 0)) {
        ui::showMessage(QStringLiteral("Quantidade informada é invalida"));
        return;
    }
    const QString filial = ComboBox_Filial->currentText().left(2);
    const QString outra = ComboBox_OrigemDestino->currentText().left(2);
    QString origem, destino;
    // With "SP" as the branch and "RJ" as the counterpart, an exit sends origin SP and destination
    // RJ, while an entry sends origin RJ and destination SP.
    if (ComboBox_Tipo->currentIndex() == 1) {
        // Only exits are checked, against the balance last loaded. With 10 in stock, 10 passes and
        // 10,01 is refused.
        if (quantidade > Saldo()) {
            ui::showMessage(QStringLiteral("Quantidade informada é superior a existente no estoque"));
            return;
        }
        origem = filial;
        destino = outra;
    } else {
        origem = outra;
        destino = filial;
    }
    QString resposta;
    try {
        // The arguments are matched by position: product, origin, destination, quantity,
        // reference. The reply is empty on success and otherwise holds the message for the user; a
        // remote error is turned into the same kind of text.
        resposta = m_cadastro->appServer()
                       .call(QStringLiteral("MovimentoProduto"),
                             {texto(ClientDataSet_Produto, "CodigoDoProduto"), origem, destino, quantidade, Edit_Referente->text()})
                       .toString();
    } catch (const data::RemoteError &e) {
        resposta = e.message();
    }
    // Returning here leaves the fields as typed, so the user can correct them and try again.
    if (!resposta.isEmpty()) {
        ui::showMessage(resposta);
        return;
    }
    // Reloads the balance and empties the counterpart choice, while the product and branch stay
    // selected for another movement. Going back to index 0 below also returns the label to
    // "Origem" through its handler.
    MostraMovimentacao();
    Edit_Quantidade->clear();
    Edit_Referente->clear();
    ComboBox_Tipo->setCurrentIndex(0);
    Edit_Quantidade->setFocus();
    ui::showMessage(QStringLiteral("Movimentação realizada com sucesso"));
}

void TForm_MovimentacaoProduto::keyPressEvent(QKeyEvent *e)
{
    // A true result means the key was dealt with, so it is not passed on to QWidget.
    if (capturaNoCtrlK(this, e))
        return;
    QWidget::keyPressEvent(e);
}

} // namespace cv::registers

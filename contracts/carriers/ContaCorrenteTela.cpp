/*
 * Runs the carriers' current account screen: a search page lists movements, and a maintenance page
 * edits one movement and its items. The items are a dataset nested in the movement's row, so the
 * constructor sets handlers on the movement dataset, and its afterOpen fetches the nested one and
 * sets the item rules there. The movement's situation decides what may be edited: mostraMovimento
 * applies it after an open, a scroll and each main command. Edits stay on the client until
 * Confirma sends movement and items together; Cancela drops them. Holder and vehicle are checked
 * against the server as their edits lose focus, and item codes when Enter is pressed on them.
 */
#include "contracts/carriers/ContaCorrenteTela.h"
#include "platform/ui/DateEdit.h"

#include "contracts/carriers/ConsultasDaContaCorrente.h"
#include "contracts/carriers/ContaCorrente.h"
#include "contracts/carriers/ImpressaoMovimentoAutonomo.h"
#include "contracts/carriers/ContaCorrenteFrete.h"
#include "contracts/carriers/ExtratoAutonomo.h"
#include "contracts/carriers/LacamentoAutomaticoMA.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::contracts::carriers {

using data::ClientDataSet;
using data::Param;
using registers::t;

// Turns the combo's text into a pattern for the statement's "Situacao like". The closing % accepts
// text or blanks after the situation, and "Todas", like any text not listed here, finds all
// situations.
QString situacaoDaPesquisa(const QString &escolhida)
{
    if (escolhida == QLatin1String("Em Aberto"))
        return QStringLiteral("EM ABERTO%");
    if (escolhida == QLatin1String("Em Recibo"))
        return QStringLiteral("CONSTA NO RECIBO%");
    return QStringLiteral("%");
}

// The statement has all six conditions fixed, so a criterion that is not in use is sent as a
// wildcard instead of being left out. The order of the returned list matters as well: the
// constructor changes the holder's name by its index, 2.
data::Params parametrosDaPesquisa(const PesquisaDaContaCorrente &p)
{
    // Several % in a row match the same texts as a single one, so the initial delivery list
    // pattern filters nothing.
    QString nome = QStringLiteral("%"), titular = QStringLiteral("%"), relacao = QStringLiteral("%%%%%%%%");
    const QString texto = p.texto.trimmed();
    if (p.tipo == QLatin1String("CPF") || p.tipo == QLatin1String("CNPJ")) {
        // An empty masked edit still returns its punctuation, so the digits are what tells whether
        // something was typed. The text itself goes with its dots and dashes and without a %, so
        // the holder must match in full.
        if (!shell::SoNumeros(texto).isEmpty())
            titular = p.texto;
    } else if (p.tipo == QLatin1String("Nome do Titular")) {
        // An empty name becomes "%%", which still finds all holders.
        nome = u'%' + texto + u'%';
    } else if (!texto.isEmpty()) {
        // Whatever is neither a document nor a name is taken as a delivery list number and brought
        // to eight positions with zeros, as the pattern has no wildcard to make up for missing
        // ones.
        relacao = shell::IncrementaComZeros(texto, 0, 8);
    }
    // These texts must stay equal to those the constructor puts in ComboBox_TipoVeiculo: a text
    // that matches neither one removes the filter on the vehicle without any message.
    const QString veiculo = p.tipoDeVeiculo == t("Próprio")      ? QStringLiteral("PROPRIO%")
                            : p.tipoDeVeiculo == QLatin1String("Agredado") ? QStringLiteral("PARTICULAR%")
                                                                          : QStringLiteral("%");
    return {Param{QStringLiteral("Filial"), p.filial}, Param{QStringLiteral("Situacao"), situacaoDaPesquisa(p.situacao)},
            Param{QStringLiteral("NomeTitular"), nome}, Param{QStringLiteral("Titular"), titular},
            Param{QStringLiteral("RelacaoDeEntrega"), relacao}, Param{QStringLiteral("ProprioParticular"), veiculo}};
}

namespace {

// Debits in red, credits in blue.
class ModeloDosItens : public data::DataSetModel {
public:
    using DataSetModel::DataSetModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The colour is chosen by field name and not by column number, so it follows the amounts
        // if the columns are rearranged.
        if (role == Qt::ForegroundRole) {
            const data::Field *f = fieldAt(index.column());
            if (f && f->fieldName() == QLatin1String("Debito"))
                return QColor(Qt::red);
            if (f && f->fieldName() == QLatin1String("Credito"))
                return QColor(Qt::blue);
        }
        return DataSetModel::data(index, role);
    }
};

// The code column's drop-down: code + " - " + kind + " - " + description; the field keeps three.
class ListaDeCodigos : public QStyledItemDelegate {
public:
    ListaDeCodigos(QStringList itens, QObject *parent) : QStyledItemDelegate(parent), m_itens(std::move(itens)) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(parent);
        c->setEditable(true);
        c->addItems(m_itens);
        return c;
    }
    // An editable combo starts on its first item once it is filled. Without this, opening a cell
    // and leaving it would write the first code of the list over the one already there.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QComboBox *>(editor)->setEditText(index.data(Qt::EditRole).toString().trimmed());
    }
    // Hands over the whole line, such as "051 - D - TEXTO"; CodigoDigitado later takes its first
    // three characters.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList m_itens;
};

ui::DBEdit *campoDe(QWidget *pai, const char *nome, ClientDataSet *ds, const char *campo)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataField(ds, QLatin1String(campo));
    return e;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto) { return registers::novoBotao(pai, nome, texto); }

// Gives an empty text for a null or closed dataset and for a missing field, so callers can ask at
// any time. For the situation, empty differs from "EM ABERTO" and therefore counts as locked.
QString valorDoCampo(ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString() : QString();
}

} // namespace

// The order matters here. The movement dataset comes first because the grid and the edits bind to
// it, then the widgets, then the dataset handlers and the connections, and the open comes near the
// end so that its afterOpen finds the item grid, the labels and the buttons already built.
TForm_ContaCorrente::TForm_ContaCorrente(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    // The screen deletes itself on closing, so it has to live on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_ContaCorrente"));
    setWindowTitle(t("Conta Corrente Autônomo"));
    ClientDataSet_MovDeAutonomo = registers::novoDataSet(this, "ClientDataSet_MovDeAutonomo", m_operacional,
                                                         QStringLiteral("DataSetProvider_MovDeAutonomo"),
                                                         QLatin1String(consulta::MovimentosDeAutonomo));
    // Stays null until afterOpen finds the nested dataset, which is why the item methods test it
    // before use.
    ClientDataSet_MovDeAutonomoCC = nullptr;

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Novo = botao(this, "ToolButton_Novo", QStringLiteral("&Novo F5"));
    ToolButton_Confirmar = botao(this, "ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "));
    ToolButton_Cancelar = botao(this, "ToolButton_Cancelar", QStringLiteral("&Cancelar F7 "));
    ToolButton_Deletar = botao(this, "ToolButton_Deletar", QStringLiteral("&Deletar  F8 "));
    ToolButton_Deletar->setVisible(false);   // F8 still deletes
    ToolButton_Imprimir = botao(this, "ToolButton_Imprimir", QStringLiteral("Imprimir"));
    ComboBox_Impressao = new QComboBox(this);
    ComboBox_Impressao->setObjectName(QStringLiteral("ComboBox_Impressao"));
    ComboBox_Impressao->addItems({QStringLiteral("Todos"), QStringLiteral("Marcado")});
    // Starts on "Marcado", so printing takes just the current movement unless the user asks for
    // all.
    ComboBox_Impressao->setCurrentIndex(1);
    DateEdit_Ate = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Ate->setObjectName(QStringLiteral("DateEdit_Ate"));
    DateEdit_Ate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit_Ate->setCalendarPopup(true);
    ToolButton_Anterior = botao(this, "ToolButton_Anterior", QStringLiteral("F10"));
    ToolButton_Proximo = botao(this, "ToolButton_Proximo", QStringLiteral("F11"));
    ToolButton_Ajuda = botao(this, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = botao(this, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    for (QWidget *w : std::initializer_list<QWidget *>{ToolButton_Novo, ToolButton_Confirmar, ToolButton_Cancelar, ToolButton_Deletar,
                                                       ToolButton_Imprimir, ComboBox_Impressao})
        barra->addWidget(w);
    barra->addWidget(new QLabel(t("Até"), this));
    for (QWidget *w : std::initializer_list<QWidget *>{DateEdit_Ate, ToolButton_Anterior, ToolButton_Proximo, ToolButton_Ajuda, ToolButton_Fechar})
        barra->addWidget(w);
    barra->addStretch(1);
    v->addLayout(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);
    // This local, like cv below, shares its name with a namespace. Name lookup before :: ignores
    // variables, so consulta::CodigosAcimaDe further down still reaches the statement.
    auto *consulta = new QWidget(PageControl);
    consulta->setObjectName(QStringLiteral("TabSheet_Consulta"));
    auto *cv = new QVBoxLayout(consulta);
    DBGrid_Movimentos = shell::CriaGradeConsulta(consulta, ClientDataSet_MovDeAutonomo,
                                                 {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 50, {}},
                                                  {QStringLiteral("Lancamento"), QStringLiteral("Documento"), 110, {}},
                                                  {QStringLiteral("Veiculo"), t("Veículo"), 90, {}},
                                                  {QStringLiteral("ProprioParticular"), t("Próp ou Part"), 90, {}},
                                                  {QStringLiteral("NomeTitular"), QStringLiteral("Titular"), 260, {}},
                                                  {QStringLiteral("Situacao"), t("Situação"), 220, {}}},
                                                 QStringLiteral("DBGrid_Movimentos"));
    cv->addWidget(DBGrid_Movimentos, 1);
    auto *pesquisa = new QHBoxLayout;
    ComboBox_TipoPesquisa = new QComboBox(consulta);
    ComboBox_TipoPesquisa->setObjectName(QStringLiteral("ComboBox_TipoPesquisa"));
    // parametrosDaPesquisa and the mask handler compare these texts literally, so a change here
    // has to be made there too. The last entry is the one no comparison names: it is handled as
    // the remaining case.
    ComboBox_TipoPesquisa->addItems({QStringLiteral("CPF"), QStringLiteral("CNPJ"), QStringLiteral("Nome do Titular"), t("Relação de Entrega")});
    MaskEdit_Pesquisa = new QLineEdit(consulta);
    MaskEdit_Pesquisa->setObjectName(QStringLiteral("MaskEdit_Pesquisa"));
    ComboBox_TipoVeiculo = new QComboBox(consulta);
    ComboBox_TipoVeiculo->setObjectName(QStringLiteral("ComboBox_TipoVeiculo"));
    ComboBox_TipoVeiculo->addItems({t("Próprio"), QStringLiteral("Agredado"), QStringLiteral("Todos")});
    ComboBox_Situacao = new QComboBox(consulta);
    ComboBox_Situacao->setObjectName(QStringLiteral("ComboBox_Situacao"));
    ComboBox_Situacao->addItems({QStringLiteral("Em Aberto"), QStringLiteral("Em Recibo"), QStringLiteral("Todas")});
    Button_OK = botao(consulta, "Button_OK", QStringLiteral("OK"));
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox_TipoPesquisa, MaskEdit_Pesquisa, ComboBox_TipoVeiculo, ComboBox_Situacao, Button_OK})
        pesquisa->addWidget(w);
    cv->addLayout(pesquisa);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    auto *manutencao = new QWidget(PageControl);
    manutencao->setObjectName(QStringLiteral("TabSheet_Manutencao"));
    auto *mv = new QVBoxLayout(manutencao);
    auto *form = new QFormLayout;
    DBEdit_Titular = campoDe(manutencao, "DBEdit_Titular", ClientDataSet_MovDeAutonomo, "Titular");
    DBEdit_NomeTitular = campoDe(manutencao, "DBEdit_NomeTitular", ClientDataSet_MovDeAutonomo, "NomeTitular");
    DBEdit_Veiculo = campoDe(manutencao, "DBEdit_Veiculo", ClientDataSet_MovDeAutonomo, "Veiculo");
    DBEdit_Veiculo->setUpperCase(true);
    // Despite its name this edit shows the owner's name; the vehicle's make and type go to
    // Label_DescricaoVeiculo.
    DBEdit_DescricaoVeiculo = campoDe(manutencao, "DBEdit_DescricaoVeiculo", ClientDataSet_MovDeAutonomo, "NomeProprietario");
    // Both are filled from lookups by ConfereTitular and ConfereVeiculo, so typing in them is not
    // allowed.
    for (ui::DBEdit *e : {DBEdit_NomeTitular, DBEdit_DescricaoVeiculo})
        e->setReadOnly(true);
    form->addRow(QStringLiteral("Titular"), DBEdit_Titular);
    form->addRow(QStringLiteral("Nome"), DBEdit_NomeTitular);
    // the vehicle's make and type beside its plate
    Label_DescricaoVeiculo = new QLabel(manutencao);
    Label_DescricaoVeiculo->setObjectName(QStringLiteral("Label_DescricaoVeiculo"));
    auto *veiculo = new QHBoxLayout;
    veiculo->addWidget(DBEdit_Veiculo);
    veiculo->addWidget(Label_DescricaoVeiculo, 1);
    form->addRow(t("Veículo"), veiculo);
    form->addRow(t("Proprietário"), DBEdit_DescricaoVeiculo);
    mv->addLayout(form);
    DBGrid_Itens = new QTableView(manutencao);
    DBGrid_Itens->setObjectName(QStringLiteral("DBGrid_Itens"));
    mv->addWidget(DBGrid_Itens, 1);
    DBEdit_Observacao = new ui::DBEdit(manutencao);
    DBEdit_Observacao->setObjectName(QStringLiteral("DBEdit_Observacao"));
    DBEdit_Observacao->setUpperCase(true);
    mv->addWidget(DBEdit_Observacao);
    auto *totais = new QHBoxLayout;
    Label_TotalDebito = new QLabel(manutencao);
    Label_TotalDebito->setObjectName(QStringLiteral("Label_TotalDebito"));
    Label_TotalCredito = new QLabel(manutencao);
    Label_TotalCredito->setObjectName(QStringLiteral("Label_TotalCredito"));
    Label_Saldo = new QLabel(manutencao);
    Label_Saldo->setObjectName(QStringLiteral("Label_Saldo"));
    totais->addStretch(1);
    totais->addWidget(new QLabel(t("Débitos"), manutencao));
    totais->addWidget(Label_TotalDebito);
    totais->addWidget(new QLabel(t("Créditos"), manutencao));
    totais->addWidget(Label_TotalCredito);
    totais->addWidget(new QLabel(QStringLiteral("Saldo"), manutencao));
    totais->addWidget(Label_Saldo);
    mv->addLayout(totais);
    PageControl->addTab(manutencao, t("Manutenção"));

    // the user codes the item grid offers
    QStringList codigos;
    // A failure here costs only the drop-down list: the message is shown, the screen goes on, and
    // a code can still be typed and checked by CodigoDigitado.
    try {
        for (const data::Row &r : registers::consulta(m_operacional, QLatin1String(consulta::CodigosAcimaDe),
                                                      {Param{QStringLiteral("CodigoDoLancamento"), QLatin1String(UltimoCodigoDoSistema)}})
                                      .rows)
            codigos << r.value(0).toString().trimmed() + QStringLiteral(" - ") + r.value(1).toString().trimmed() + QStringLiteral(" - ")
                           + r.value(2).toString().trimmed();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Has no dataset yet; afterOpen supplies it together with the columns.
    auto *modelo = new ModeloDosItens(this);
    DBGrid_Itens->setModel(modelo);
    // Bound to position 0, so the code must remain the first column of the list set in afterOpen.
    DBGrid_Itens->setItemDelegateForColumn(0, new ListaDeCodigos(codigos, this));
    DBGrid_Itens->horizontalHeader()->setSectionsClickable(true);
    // A click on a header orders the items by that column's field on the client. Before the first
    // open there is no item dataset, and the click does nothing.
    connect(DBGrid_Itens->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, modelo](int coluna) {
        if (data::Field *f = modelo->fieldAt(coluna); f && ClientDataSet_MovDeAutonomoCC)
            ClientDataSet_MovDeAutonomoCC->setIndexFieldNames(f->fieldName());
    });
    ui::makeGridEditable(DBGrid_Itens);
    // The three filters lead to eventFilter, which gives the grid its item keys and runs the
    // holder and vehicle checks when the focus leaves their edits.
    DBGrid_Itens->installEventFilter(this);
    DBEdit_Titular->installEventFilter(this);
    DBEdit_Veiculo->installEventFilter(this);

    // The notice shown here is taken down by afterOpen. When the open fails afterOpen does not get
    // that far, so the catch blocks around open() hide it as well.
    ClientDataSet_MovDeAutonomo->beforeOpen = [](ClientDataSet &) {
        if (ui::screenHooks().showWait)
            ui::screenHooks().showWait(QStringLiteral("Aguarde! Pesquisando Conta Corrente"));
    };
    // Runs again on each search, because the nested dataset and its fields belong to the opened
    // data: the pointer, the model and the item handlers are all set anew.
    ClientDataSet_MovDeAutonomo->afterOpen = [this, modelo](ClientDataSet &ds) {
        if (ui::screenHooks().hideWait)
            ui::screenHooks().hideWait();
        // Keys are given by the server, so a row must be able to post before it has its final
        // ones.
        for (const char *k : {"FilialLancamento", "Lancamento"})
            if (data::Field *f = ds.findField(QLatin1String(k)))
                f->setRequired(false);
        // The nested rows come as a field of the movement. If that field is missing the pointer
        // becomes null, no item rule is set and the item methods return at their null test.
        data::Field *aninhado = ds.findField(QStringLiteral("SQLDataSet_MovDeAutonomoCC"));
        ClientDataSet_MovDeAutonomoCC = aninhado ? aninhado->nestedDataSet() : nullptr;
        if (!ClientDataSet_MovDeAutonomoCC)
            return;
        ClientDataSet *itens = ClientDataSet_MovDeAutonomoCC;
        itens->setObjectName(QStringLiteral("ClientDataSet_MovDeAutonomoCC"));
        for (const char *k : {"FilialLancamento", "Lancamento", "Sequencia"})
            if (data::Field *f = itens->findField(QLatin1String(k)))
                f->setRequired(false);
        modelo->setDataSet(itens);
        // Positions count elsewhere: CodigoDigitado moves to column 3 for a debit and 4 for a
        // credit, and the Enter key in eventFilter looks for column 0.
        modelo->setColumns({{QStringLiteral("CodigoDoLancamento"), t("Código"), 60, {}},
                            {QStringLiteral("Descricao"), t("Descrição"), 260, {}},
                            {QStringLiteral("DataDoLancamento"), t("Data Lançto"), 90, QStringLiteral("dd/mm/yyyy")},
                            {QStringLiteral("Debito"), t("Débito"), 90, QStringLiteral("0.00")},
                            {QStringLiteral("Credito"), t("Crédito"), 90, QStringLiteral("0.00")}});
        // Bound here and not in the constructor because the nested dataset exists only now. The
        // edit shows the note of the current item, not of the movement.
        DBEdit_Observacao->setDataField(itens, QStringLiteral("Observacao"));
        // The provisional sequence is the last five digits of the millisecond clock, so
        // 1900000012345 gives "12345"; items added moments apart get different numbers until the
        // range comes round after 100 seconds.
        itens->onNewRecord = [this](ClientDataSet &i) {
            // provisional: the server numbers the item
            i.fieldByName(QStringLiteral("Sequencia"))->setValue(QString::number(QDateTime::currentMSecsSinceEpoch()).right(5));
            // The item repeats its movement's key. In a movement just created that key is itself
            // the provisional one set by Novo.
            i.fieldByName(QStringLiteral("FilialLancamento"))->setValue(valorDoCampo(ClientDataSet_MovDeAutonomo, "FilialLancamento"));
            i.fieldByName(QStringLiteral("Lancamento"))->setValue(valorDoCampo(ClientDataSet_MovDeAutonomo, "Lancamento"));
            // The time is set to midnight so that items of the same day carry equal values
            // whatever the hour they were typed.
            try {
                i.fieldByName(QStringLiteral("DataDoLancamento"))->setValue(QDateTime(registers::DataDoServidor(m_licenca), QTime(0, 0)));
            } catch (const data::RemoteError &) {
                // the server stamps the date itself when the item is stored
            }
        };
        itens->beforeEdit = [](ClientDataSet &i) {
            if (codigoDoSistema(i.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString())) {
                ui::showMessage(t("Este Lançamento foi Efetuado pelo Sistema e não pode ser alterado,!"));
                data::abortOperation();
            }
        };
        // Last check before an item is kept, for a code that reached the field without passing
        // through CodigoDigitado. It then settles the amounts by the code's kind: kind "D" with
        // debit 0 and credit 80 is stored as debit 1.00 and credit 0.
        itens->beforePost = [](ClientDataSet &i) {
            if (codigoDoSistema(i.fieldByName(QStringLiteral("CodigoDoLancamento"))->asString())) {
                ui::showMessage(t("Código de Lançamento Exclusivo do Sistema - A Operação será Cancelada!"));
                data::abortOperation();
            }
            const ValoresDoItem valores = valoresDoItem(i.fieldByName(QStringLiteral("DebitoCredito"))->asString(),
                                                        i.fieldByName(QStringLiteral("Debito"))->value().toDouble(),
                                                        i.fieldByName(QStringLiteral("Credito"))->value().toDouble());
            i.fieldByName(QStringLiteral("Debito"))->setValue(valores.debito);
            i.fieldByName(QStringLiteral("Credito"))->setValue(valores.credito);
        };
        // A posted item exists only on the client, so the confirm button is enabled to send it,
        // and the totals are added up again.
        itens->afterPost = [this](ClientDataSet &) { ToolButton_Confirmar->setEnabled(true); AtualizaTotais(); };
        itens->afterDelete = [this](ClientDataSet &) { ToolButton_Confirmar->setEnabled(true); AtualizaTotais(); };
        mostraMovimento();
    };
    ClientDataSet_MovDeAutonomo->afterScroll = [this](ClientDataSet &) { mostraMovimento(); };

    connect(ToolButton_Novo, &QPushButton::clicked, this, &TForm_ContaCorrente::Novo);
    connect(ToolButton_Confirmar, &QPushButton::clicked, this, &TForm_ContaCorrente::Confirma);
    connect(ToolButton_Cancelar, &QPushButton::clicked, this, &TForm_ContaCorrente::Cancela);
    connect(ToolButton_Deletar, &QPushButton::clicked, this, &TForm_ContaCorrente::Deleta);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, &TForm_ContaCorrente::Imprime);
    connect(DBGrid_Movimentos, &QTableView::doubleClicked, this, &TForm_ContaCorrente::Imprime);
    connect(ToolButton_Anterior, &QPushButton::clicked, this, [this] { if (ClientDataSet_MovDeAutonomo->active()) ClientDataSet_MovDeAutonomo->prior(); });
    connect(ToolButton_Proximo, &QPushButton::clicked, this, [this] { if (ClientDataSet_MovDeAutonomo->active()) ClientDataSet_MovDeAutonomo->next(); });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_ContaCorrente::Pesquisa);
    // The mask changes with the kind of search, also when the kind is set from code. An empty mask
    // turns free typing back on for names and delivery lists.
    connect(ComboBox_TipoPesquisa, &QComboBox::currentTextChanged, this, [this](const QString &tipo) {
        MaskEdit_Pesquisa->setInputMask(tipo == QLatin1String("CPF")    ? QStringLiteral("999.999.999-99;_")
                                        : tipo == QLatin1String("CNPJ") ? QStringLiteral("99.999.999/9999-99;_")
                                                                        : QString());
    });
    // activated ignores changes made from code, so setting the combo at the end of the constructor
    // does not start a second search.
    connect(ComboBox_Situacao, &QComboBox::activated, this, [this] { Pesquisa(); });
    shell::TeclaDeAjuda(this);
    // Nothing is pending at the start; Novo and the item handlers enable it.
    ToolButton_Confirmar->setEnabled(false);

    // the opening defaults: the session's branch, open movements of any holder, private vehicles
    ClientDataSet_MovDeAutonomo->params() = parametrosDaPesquisa({shell::Config().Filial.trimmed(), QStringLiteral("Nome do Titular"),
                                                                  QString(), QStringLiteral("Agredado"), QStringLiteral("Em Aberto")});
    // Index 2 is NomeTitular in the list parametrosDaPesquisa builds, so a parameter inserted
    // before it would move this onto another filter.
    ClientDataSet_MovDeAutonomo->params()[2].value = QStringLiteral("%");
    // A failed open does not stop the screen: it appears with a closed dataset, and Novo,
    // Confirma, Deleta and Imprime return at once until a search succeeds.
    try {
        ClientDataSet_MovDeAutonomo->open();
    } catch (const data::RemoteError &e) {
        if (ui::screenHooks().hideWait)
            ui::screenHooks().hideWait();
        ui::showMessage(e.message());
    }
    // These make the combos show the criteria the opening search has just used; the first one also
    // passes through the mask handler and leaves the edit without a mask.
    ComboBox_TipoPesquisa->setCurrentText(QStringLiteral("Nome do Titular"));
    ComboBox_TipoVeiculo->setCurrentText(QStringLiteral("Agredado"));
    ComboBox_Situacao->setCurrentText(QStringLiteral("Em Aberto"));
    resize(900, 560);
}

// Closes the dataset while the child widgets still exist. They are destroyed later, in QWidget's
// destructor, so a handler run by the close would still find its labels and buttons.
TForm_ContaCorrente::~TForm_ContaCorrente()
{
    if (ClientDataSet_MovDeAutonomo && ClientDataSet_MovDeAutonomo->active())
        ClientDataSet_MovDeAutonomo->close();
}

// Brings the maintenance page in line with the current movement. It changes no data, so it can be
// called again at any point, and the commands that change a movement end with it.
void TForm_ContaCorrente::mostraMovimento()
{
    const QString situacao = valorDoCampo(ClientDataSet_MovDeAutonomo, "Situacao").trimmed();
    const bool inserindo = ClientDataSet_MovDeAutonomo->state() == data::DataSetState::Insert;
    // Only the exact "EM ABERTO" leaves the items editable; "CONSTA NO RECIBO", or no movement at
    // all, locks them. An insert is exempt because Novo appends the row first and fills the
    // situation afterwards.
    somenteLeitura(!inserindo && situacao != QLatin1String(SituacaoEmAberto));
    // Holder and vehicle can be typed only while the movement is new; in a stored one they stay
    // fixed even if it is open.
    DBEdit_Titular->setReadOnly(!inserindo);
    DBEdit_Veiculo->setReadOnly(!inserindo);
    const QString marca = valorDoCampo(ClientDataSet_MovDeAutonomo, "Marca").trimmed();
    const QString tipo = valorDoCampo(ClientDataSet_MovDeAutonomo, "Tipo").trimmed();
    // With neither make nor type the label is cleared, so that no lone dash is left.
    Label_DescricaoVeiculo->setText(marca.isEmpty() && tipo.isEmpty() ? QString() : marca + QStringLiteral(" - ") + tipo);
    AtualizaTotais();
}

// The edit triggers stop only the cell editors. The property carries the same answer to NovoItem,
// since the Insert and Down keys add rows without going through a trigger.
void TForm_ContaCorrente::somenteLeitura(bool sim)
{
    DBGrid_Itens->setEditTriggers(sim ? QAbstractItemView::NoEditTriggers
                                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGrid_Itens->setProperty("somenteLeitura", sim);
    DBEdit_Observacao->setReadOnly(sim);
}

// Reads the rows by number and leaves the current item where it is, so it can run from the item
// handlers without scrolling the grid. An empty amount adds zero, and without an open item dataset
// all three labels show zero.
void TForm_ContaCorrente::AtualizaTotais()
{
    double debito = 0, credito = 0;
    if (ClientDataSet *i = ClientDataSet_MovDeAutonomoCC; i && i->active()) {
        const int atual = i->recNo();
        for (int r = 0; r < i->recordCount(); ++r) {
            debito += i->valueAt(r, i->findField(QStringLiteral("Debito"))).toDouble();
            credito += i->valueAt(r, i->findField(QStringLiteral("Credito"))).toDouble();
        }
        (void)atual;
    }
    // Rounded before its sign is tested. Debits of 0.1 and 0.2 against a credit of 0.3 leave a
    // tiny negative remainder in floating point, which would paint a settled account red.
    const double saldo = text::roundMoney(credito - debito);
    Label_TotalDebito->setText(text::formatFloat(QStringLiteral("0.00"), debito));
    Label_TotalCredito->setText(text::formatFloat(QStringLiteral("0.00"), credito));
    Label_Saldo->setText(text::formatFloat(QStringLiteral("0.00"), saldo));
    // A zero balance counts as positive and is shown in blue.
    Label_Saldo->setStyleSheet(saldo >= 0 ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
}

// Reopens the list with the criteria on the screen. The branch is always the session's, as the
// screen has no field for it.
void TForm_ContaCorrente::Pesquisa()
{
    data::Params p = parametrosDaPesquisa({shell::Config().Filial.trimmed(), ComboBox_TipoPesquisa->currentText(),
                                           MaskEdit_Pesquisa->text(), ComboBox_TipoVeiculo->currentText(), ComboBox_Situacao->currentText()});
    try {
        // The parameters are read when the dataset opens, so it has to be closed, given the new
        // ones and opened again. If the open fails, the list stays closed.
        ClientDataSet_MovDeAutonomo->close();
        ClientDataSet_MovDeAutonomo->params() = p;
        ClientDataSet_MovDeAutonomo->open();
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QLatin1String(shell::ApenasNumeros));
        MaskEdit_Pesquisa->setFocus();
        return;
    } catch (const data::RemoteError &e) {
        if (ui::screenHooks().hideWait)
            ui::screenHooks().hideWait();
        ui::showMessage(e.message());
        return;
    }
    // An empty result is not an error: the dataset stays open, so Novo still works, and the focus
    // goes back to the search text.
    if (ClientDataSet_MovDeAutonomo->isEmpty()) {
        ui::showMessage(t(MsgNenhumRegistro));
        MaskEdit_Pesquisa->setFocus();
        return;
    }
    DBGrid_Movimentos->setFocus();
}

// Needs an open list, since the new movement is a row appended to it. The row stays in insert
// state until Confirma posts it or Cancela drops it.
void TForm_ContaCorrente::Novo()
{
    ClientDataSet &ds = *ClientDataSet_MovDeAutonomo;
    if (!ds.active())
        return;
    // Index 1 is the maintenance page, the second tab added by the constructor.
    PageControl->setCurrentIndex(1);
    ds.append();
    ds.fieldByName(QStringLiteral("FilialLancamento"))->setValue(shell::Config().Filial.trimmed());
    // provisional: the server numbers the movement and sends its key back
    ds.fieldByName(QStringLiteral("Lancamento"))->setValue(QString::number(QDateTime::currentMSecsSinceEpoch()));
    ds.fieldByName(QStringLiteral("Situacao"))->setValue(QLatin1String(SituacaoEmAberto));
    // Deleta accepts only movements holding exactly this text, so a movement made here can be
    // deleted while it is open.
    ds.fieldByName(QStringLiteral("RegistroDeSistema"))->setValue(QStringLiteral("NAO"));
    // Filling fields does not scroll the dataset, so the page is refreshed by hand once the
    // situation is in place.
    mostraMovimento();
    ToolButton_Confirmar->setEnabled(true);
    DBEdit_Titular->setFocus();
}

// Checks the typed document, writes it back in its punctuated form, fills the holder's name and
// proposes a vehicle. True also means there was nothing to check: no edit in progress or an empty
// field. False means an unknown holder, a server failure or a vehicle that ConfereVeiculo did not
// accept.
bool TForm_ContaCorrente::ConfereTitular()
{
    ClientDataSet &ds = *ClientDataSet_MovDeAutonomo;
    if (!ds.isEditing())
        return true;
    // Punctuation is removed and put back, so a document typed with or without it ends the same:
    // "11122233344" and "111.222.333-44" both become the latter. The server is asked for equality,
    // so the form of the text decides whether it is found.
    const QString digitos = shell::RemoveCaracteres(DBEdit_Titular->text(), QStringLiteral(" ./-"));
    if (digitos.isEmpty())
        return true;
    // What EhCnpj does not recognise gets the CPF mask, including an incomplete number; the lookup
    // that follows then decides.
    const QString mascara = shell::EhCnpj(digitos) ? QStringLiteral("99.999.999/9999-99;0;_") : QStringLiteral("999.999.999-99;0;_");
    const QString documento = ui::EditMask::parse(mascara).display(digitos);
    DBEdit_Titular->setText(documento);
    try {
        const data::DataPacket t0 = registers::consulta(m_operacional, QLatin1String(consulta::TitularPorDocumento),
                                                        {Param{QStringLiteral("P0"), documento}});
        if (t0.rows.isEmpty()) {
            // the screen offers no search by name: both answers return to the field
            ui::askYesNo(t("Titular não Encontrado! Deseja Pesquisar por Nome?"));
            DBEdit_Titular->setFocus();
            return false;
        }
        ds.fieldByName(QStringLiteral("Titular"))->setValue(documento);
        // Value 1 is Nome, the second column of TitularPorDocumento, so the order of that
        // statement's columns matters here.
        ds.fieldByName(QStringLiteral("NomeTitular"))->setValue(t0.rows[0].value(1).toString());
        // Kept in the object because ConfereVeiculo also runs by itself, when the plate is typed,
        // and limits its query to vehicles driven or owned by this holder.
        m_padraoTitular = documento + u'%';
        const data::DataPacket v = registers::consulta(m_operacional, QLatin1String(consulta::VeiculoDoTitular),
                                                       {Param{QStringLiteral("Placa"), QStringLiteral("%")},
                                                        Param{QStringLiteral("Cnpj"), m_padraoTitular}});
        // The first vehicle returned is proposed and checked at once, and the statement sets no
        // order among several. With no vehicle the holder is still accepted and the plate is left
        // to the user.
        if (!v.rows.isEmpty()) {
            ds.fieldByName(QStringLiteral("Veiculo"))->setValue(v.rows[0].value(0).toString());
            return ConfereVeiculo();
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

// Reads the plate from the dataset field and not from the edit, so the text must be committed
// first. That lets ConfereTitular call it right after proposing a vehicle. It shares the meaning
// of true with ConfereTitular: accepted, or not in editing.
bool TForm_ContaCorrente::ConfereVeiculo()
{
    ClientDataSet &ds = *ClientDataSet_MovDeAutonomo;
    if (!ds.isEditing())
        return true;
    const QString placa = ds.fieldByName(QStringLiteral("Veiculo"))->asString().trimmed();
    try {
        const data::DataPacket v = registers::consulta(m_operacional, QLatin1String(consulta::VeiculoDoTitular),
                                                       {Param{QStringLiteral("Placa"), placa}, Param{QStringLiteral("Cnpj"), m_padraoTitular}});
        if (v.rows.isEmpty()) {
            ui::showMessage(QString::fromUtf8("Veiculo não Cadastrado"));
            DBEdit_Veiculo->setFocus();
            return false;
        }
        // Columns are picked by name from the first row, so the order of the statement's columns
        // does not matter here.
        const auto col = [&](const char *n) { return v.rows[0].value(v.indexOf(QLatin1String(n))).toString(); };
        const QString titular = ds.fieldByName(QStringLiteral("Titular"))->asString().trimmed();
        // The @ keeps the two documents apart, so that the end of one and the start of the other
        // cannot form a false match. An empty holder is contained in any text and raises no
        // question.
        if (!(col("Proprietario") + u'@' + col("Motorista")).contains(titular)) {
            const QString pergunta =
                t("O Titular desse lançamento NÃO consta como proprietário nem como motorista desse veículo.\r\r>> Titular: [") + titular
                + QStringLiteral("] ") + ds.fieldByName(QStringLiteral("NomeTitular"))->asString() + QStringLiteral(" <<") + QStringLiteral("\r\r")
                + QStringLiteral("Motorista: [") + col("Motorista") + QStringLiteral("] ") + col("NomeMotorista") + QStringLiteral("\r")
                + t("Proprietário: [") + col("Proprietario") + QStringLiteral("] ") + col("NomeProprietario") + QStringLiteral("\r\r")
                + QStringLiteral("Deseja continuar assim mesmo?");
            // Refusing returns to the plate and leaves the vehicle's descriptions as they were;
            // accepting keeps the pair even though the two are not linked in the register.
            if (!ui::askYesNo(pergunta)) {
                DBEdit_Veiculo->setFocus();
                return false;
            }
        }
        // In the search these come from joined tables. They are filled by hand here so the new
        // movement shows them before it is read again from the server.
        ds.fieldByName(QStringLiteral("Marca"))->setValue(col("Marca"));
        ds.fieldByName(QStringLiteral("Tipo"))->setValue(col("Tipo"));
        ds.fieldByName(QStringLiteral("NomeProprietario"))->setValue(col("NomeProprietario"));
        // Set directly because changing fields does not run mostraMovimento.
        Label_DescricaoVeiculo->setText(col("Marca").trimmed() + QStringLiteral(" - ") + col("Tipo").trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

// Adds an item and puts the cursor on its code. In a locked movement it does nothing, and gives no
// message.
void TForm_ContaCorrente::NovoItem()
{
    if (!ClientDataSet_MovDeAutonomoCC || DBGrid_Itens->property("somenteLeitura").toBool())
        return;
    ClientDataSet_MovDeAutonomoCC->append();
    DBGrid_Itens->setFocus();
    // recNo counts from 1 and the model's rows from 0, hence the subtraction.
    DBGrid_Itens->setCurrentIndex(DBGrid_Itens->model()->index(ClientDataSet_MovDeAutonomoCC->recNo() - 1, 0));
}

// Completes the item being edited from its code: pads it, refuses a reserved one, looks it up, and
// fills description and kind before moving to the amount to be typed. The flag stops the method
// from starting again through events raised by its own messages and cell moves.
void TForm_ContaCorrente::CodigoDigitado()
{
    ClientDataSet *i = ClientDataSet_MovDeAutonomoCC;
    if (!i || !i->isEditing() || m_ocupado)
        return;
    m_ocupado = true;
    // Clears the flag on all the ways out, including the early returns and an exception.
    const auto fim = qScopeGuard([this] { m_ocupado = false; });
    data::Field *codigo = i->fieldByName(QStringLiteral("CodigoDoLancamento"));
    QString c;
    try {
        // Taking three characters reduces a line chosen in the drop-down, "051 - D - TEXTO", to
        // its code, and the padding turns "51" into "051". Text that is not a number raises the
        // conversion error and stays as typed; "ABC" then sorts above "050" and is left for the
        // lookup to refuse.
        c = codigoDoLancamento(shell::IncrementaComZeros(codigo->asString().trimmed().left(3), 0, 3));
    } catch (const shell::ErroDeConversao &) {
        c = codigo->asString().trimmed();
    }
    codigo->setValue(c);
    if (codigoDoSistema(c)) {
        ui::showMessage(t(MsgReservado));
        // Drops the item's edit. The row may be gone after that, so the index is kept from falling
        // below 0.
        i->cancel();
        DBGrid_Itens->setCurrentIndex(DBGrid_Itens->model()->index(qMax(0, i->recNo() - 1), 0));
        return;
    }
    data::DataPacket r;
    try {
        // The kind is part of the search, so a code registered only for "CAIXA DINHEIRO" is
        // answered as not registered.
        r = registers::consulta(m_operacional, QLatin1String(consulta::CodigoDaContaCorrente),
                                {Param{QStringLiteral("P0"), c}, Param{QStringLiteral("P1"), QLatin1String(TipoContratoDeViagem)}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // On a server failure the item stays in editing with its code, so Enter can be pressed
        // again.
        return;
    }
    if (r.rows.isEmpty()) {
        ui::showMessage(t(MsgNaoCadastrado));
        i->cancel();
        // Released before NovoItem so that the new row can take a code straight away; the guard
        // clearing it again on return does no harm.
        m_ocupado = false;
        NovoItem();
        return;
    }
    const QString lado = r.rows[0].value(0).toString().trimmed();
    i->fieldByName(QStringLiteral("Descricao"))->setValue(r.rows[0].value(1).toString());
    // beforePost chooses the amount column by this field, so it has to be filled before the item
    // is posted. Left empty, the item would be treated as a credit.
    i->fieldByName(QStringLiteral("DebitoCredito"))->setValue(lado);
    const int coluna = lado == QLatin1String("D") ? 3 : 4;
    DBGrid_Itens->setCurrentIndex(DBGrid_Itens->model()->index(qMax(0, i->recNo() - 1), coluna));
}

// Refuses by the movement's situation first and by the item's code second, and asks the user only
// when both allow it.
void TForm_ContaCorrente::ExcluiItem()
{
    ClientDataSet *i = ClientDataSet_MovDeAutonomoCC;
    if (!i || !i->active() || i->isEmpty())
        return;
    if (valorDoCampo(ClientDataSet_MovDeAutonomo, "Situacao").trimmed() != QLatin1String(SituacaoEmAberto)) {
        ui::showMessage(t("Lançamento não pode ser Excluido!"));
        return;
    }
    if (codigoDoSistema(i->fieldByName(QStringLiteral("CodigoDoLancamento"))->asString())) {
        ui::showMessage(t("Lançamento Efetuado pelo Sistema não pode ser Excluido!"));
        return;
    }
    // The row leaves the client's data only; the server learns of it at Confirma, and Cancela can
    // still undo it. afterDelete updates the totals and enables the confirm button.
    if (ui::askYesNo(t("Confirma a exclusão deste Item de Lançamento?")))
        i->remove();
}

// Posts from the inside out, first the text in the controls, then the item, then the movement, and
// only then applies. A failure at any step returns before the next, with the data still on the
// client.
void TForm_ContaCorrente::Confirma()
{
    ClientDataSet &ds = *ClientDataSet_MovDeAutonomo;
    if (!ds.active())
        return;
    try {
        // F6 does not move the focus, so the text in the active control may not have reached its
        // field yet.
        ui::commitDataControls(this);
        // Posting the item runs its beforePost, which can refuse the code, before the movement
        // that contains it is posted.
        if (ClientDataSet_MovDeAutonomoCC && ClientDataSet_MovDeAutonomoCC->isEditing())
            ClientDataSet_MovDeAutonomoCC->post();
        if (ds.isEditing())
            ds.post();
    } catch (const data::SilentAbort &) {
        // The handler that refused has already shown its message, so nothing more is said.
        return;
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // the movement and its items go in one apply, so the server stores both or neither
    int erros = 0;
    try {
        erros = ds.applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // With errors the button stays enabled, so the user can correct the data and confirm again.
    if (erros == 0)
        ToolButton_Confirmar->setEnabled(false);
    mostraMovimento();
}

// Undoes in the same inner to outer order as Confirma: the open item, the open movement, then what
// was posted but not applied.
void TForm_ContaCorrente::Cancela()
{
    ClientDataSet &ds = *ClientDataSet_MovDeAutonomo;
    if (ClientDataSet_MovDeAutonomoCC && ClientDataSet_MovDeAutonomoCC->isEditing())
        ClientDataSet_MovDeAutonomoCC->cancel();
    if (ds.isEditing())
        ds.cancel();
    // Cancelling an edit does not touch rows that were already posted; this discards those too.
    ds.cancelUpdates();
    ToolButton_Confirmar->setEnabled(false);
    mostraMovimento();
}

void TForm_ContaCorrente::Deleta()
{
    ClientDataSet &ds = *ClientDataSet_MovDeAutonomo;
    if (!ds.active() || ds.isEmpty())
        return;
    // A movement outside "EM ABERTO" cannot be deleted, and an item edit in progress is dropped
    // before the message.
    if (valorDoCampo(&ds, "Situacao").trimmed() != QLatin1String(SituacaoEmAberto)) {
        if (ClientDataSet_MovDeAutonomoCC && ClientDataSet_MovDeAutonomoCC->isEditing())
            ClientDataSet_MovDeAutonomoCC->cancel();
        ui::showMessage(t("Lançamento não pode mais ser Excluido!"));
        return;
    }
    // Anything other than "NAO", an empty value included, counts as holding system postings and
    // blocks the deletion.
    if (valorDoCampo(&ds, "RegistroDeSistema").trimmed() != QLatin1String("NAO")) {
        ui::showMessage(t("A Conta Contém Lançamentos Efetuado pelo Sistema e não pode ser Excluida!"));
        return;
    }
    if (!ui::askYesNo(t("Deseja excluir este Lançamento?")))
        return;
    try {
        // Unlike an item's removal, this goes to the server at once and does not wait for
        // Confirma.
        ds.remove();
        ds.applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    mostraMovimento();
}

// Prints the current movement, or all those listed by the last search, with items up to the date
// in DateEdit_Ate.
void TForm_ContaCorrente::Imprime()
{
    ClientDataSet &ds = *ClientDataSet_MovDeAutonomo;
    if (!ds.active() || ds.isEmpty())
        return;
    if (ComboBox_Impressao->currentText() == QLatin1String("Marcado")) {
        ImprimeMovimentoAutonomo(valorDoCampo(&ds, "FilialLancamento"), valorDoCampo(&ds, "Lancamento"), true, DateEdit_Ate->date(),
                                 m_operacional);
        return;
    }
    // one report a movement, straight to the printer
    QList<std::pair<QString, QString>> chaves;
    // The keys are copied first, so the printing loop does not depend on the dataset, and reading
    // by row number leaves the current movement selected.
    for (int r = 0; r < ds.recordCount(); ++r)
        chaves << std::pair{ds.valueAt(r, ds.findField(QStringLiteral("FilialLancamento"))).toString(),
                            ds.valueAt(r, ds.findField(QStringLiteral("Lancamento"))).toString()};
    for (const auto &[filial, lancamento] : chaves)
        ImprimeMovimentoAutonomo(filial, lancamento, false, DateEdit_Ate->date(), m_operacional);
}

// The focus branches fall through to the base call, so the edits still handle their own event. The
// grid keys handled here return true, which keeps them from also reaching the table view.
bool TForm_ContaCorrente::eventFilter(QObject *o, QEvent *e)
{
    // The visibility test avoids running checks, with their questions, on a focus change while the
    // screen is hidden.
    if (e->type() == QEvent::FocusOut && isVisible()) {
        if (o == DBEdit_Titular && ClientDataSet_MovDeAutonomo->isEditing()) {
            // Commits first because ConfereVeiculo takes the plate from the field. The vehicle is
            // checked only in a new movement, the holder in any edit.
            DBEdit_Titular->commitOrReport();
            ConfereTitular();
        } else if (o == DBEdit_Veiculo && ClientDataSet_MovDeAutonomo->state() == data::DataSetState::Insert) {
            DBEdit_Veiculo->commitOrReport();
            ConfereVeiculo();
        }
    }
    if (o == DBGrid_Itens && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Delete) {
            ExcluiItem();
            return true;
        }
        // Enter counts as a finished code only in the first column and with the item in editing;
        // elsewhere it keeps the grid's normal behaviour.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && ClientDataSet_MovDeAutonomoCC
            && ClientDataSet_MovDeAutonomoCC->isEditing() && DBGrid_Itens->currentIndex().column() == 0) {
            CodigoDigitado();
            return true;
        }
        // Adds an item only from the last row, or when there is none, so Down still walks through
        // the rows above. While an item is being edited neither key adds another.
        if ((tecla == Qt::Key_Insert || tecla == Qt::Key_Down) && ClientDataSet_MovDeAutonomoCC
            && (ClientDataSet_MovDeAutonomoCC->isEmpty() || ClientDataSet_MovDeAutonomoCC->recNo() == ClientDataSet_MovDeAutonomoCC->recordCount())
            && !ClientDataSet_MovDeAutonomoCC->isEditing()) {
            NovoItem();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// These keys return without calling the base class, so they go no further. Confirma is called
// directly and not through its button, so F6 works even while the button is disabled.
void TForm_ContaCorrente::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_F5: Novo(); return;
    case Qt::Key_F6: Confirma(); return;
    case Qt::Key_F7: Cancela(); return;
    case Qt::Key_F8: Deleta(); return;
    case Qt::Key_F10: ToolButton_Anterior->click(); return;
    case Qt::Key_F11: ToolButton_Proximo->click(); return;
    default: break;
    }
    // The keys shared by the screens get their turn next, and only what they leave goes to Qt.
    if (!shell::TeclaComumDaTela(this, e))
        QWidget::keyPressEvent(e);
}

// Has to run before one of these screens is opened by name. The factories pass no broker, so the
// constructors get null and registers::conexao settles the connection.
void registraTelasDaContaCorrente()
{
    ui::registerScreen(QStringLiteral("TForm_ContaCorrente"), [] { return new TForm_ContaCorrente; });
    ui::registerScreen(QStringLiteral("TForm_ContaCorrenteFrete"), [] { return new TForm_ContaCorrenteFrete; });
    registraTelaExtratoAutonomo();
    registraTelaLacamentoAutomaticoMA();
}

} // namespace cv::contracts::carriers

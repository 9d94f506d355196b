/*
 * Runs the screen that finds freight bills and puts one block code on the bills found.
 * buscaDeConhecimentos turns a way in and the typed values into a statement with parameters and
 * reads nothing from the screen; Busca feeds it from the edits and opens the result in
 * ClientDataSet_Cnh, which the grid shows. Confirmar then walks that same dataset, so it sends
 * nothing until a search has brought rows. Reading goes through one connection and the change of
 * code through another, m_licenca.
 */
#include "billing/registers/BloquearConhecimentos.h"
#include "platform/ui/DateEdit.h"

#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

using data::Param;
using registers::t;

namespace {

// The inner joins need a CLIENTE row for sender, receiver and payer, so a bill that lacks one of
// them drops out. The left joins keep a bill with no row in CONHECIMENTOAFATURAR or no code there;
// its code and DescricaoBloqueio come back null. The where clause is appended by
// buscaDeConhecimentos.
const char *const SqlDosConhecimentos =
    "Select   Cnh.Conhecimento, Cnh.SerieDoConhecimento, Cnh.FilialLancamento, Cnh.Controle,   Rem.RazaoSocial as Remetente, "
    "Des.RazaoSocial as Destinatario, Res.RazaoSocial as Responsavel,   Caf.CodigoDeBloqueio, FatBlq.Descricao DescricaoBloqueio "
    "From CONHECIMENTO Cnh inner join CLIENTE Rem   on (Rem.Cnpj=Cnh.CnpjRemetente) inner join CLIENTE Des   on "
    "(Des.Cnpj=Cnh.CnpjDestinatario) inner join CLIENTE Res   on (Res.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join "
    "CONHECIMENTOAFATURAR Caf   on (Caf.FilialLancamento=Cnh.FilialLancamento and Caf.Controle=Cnh.Controle) left join "
    "FaturamentoBloqueio FatBlq   on (FatBlq.CodigoDeBloqueio=Caf.CodigoDeBloqueio) ";

// Goes only with like: % matches text of any length, while a typed value without wildcards has to
// match whole. A blank series gives %, and " 1 " gives 1.
QString ouTodos(const QString &s) { return s.trimmed().isEmpty() ? QStringLiteral("%") : s.trimmed(); }


} // namespace

// serieOuControle and numeroOuCnpj change meaning with acesso, and arguments a way in does not use
// are ignored. The parameter names must match those in the condition appended beside them. A new
// way in needs its own case: without one the statement would go back with no condition and ask for
// all bills.
BuscaDeConhecimentos buscaDeConhecimentos(AcessoAoConhecimento acesso, const QString &filial, const QString &serieOuControle,
                                          const QString &numeroOuCnpj, const QDate &ate)
{
    BuscaDeConhecimentos b;
    b.sql = QString::fromUtf8(SqlDosConhecimentos);
    switch (acesso) {
    case AcessoAoConhecimento::Controle:
        b.sql += QStringLiteral("where Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1 ");
        b.params = {Param{QStringLiteral("P0"), filial.trimmed()}, Param{QStringLiteral("P1"), serieOuControle.trimmed()}};
        break;
    case AcessoAoConhecimento::Numero:
        // This way in compares the branch with FilialOrigem, while the control way in and the grid
        // use FilialLancamento, so the branch typed can differ from the one listed. The number is
        // compared with =, so a blank number does not mean any.
        b.sql += QStringLiteral("where Cnh.FilialOrigem like :P0 and Cnh.SerieDoConhecimento like :P1 and Cnh.Conhecimento=:P2 ");
        b.params = {Param{QStringLiteral("P0"), ouTodos(filial)}, Param{QStringLiteral("P1"), ouTodos(serieOuControle)},
                    Param{QStringLiteral("P2"), numeroOuCnpj.trimmed()}};
        break;
    case AcessoAoConhecimento::Cnpj:
        // the whole day of the date counts
        b.sql += QStringLiteral("where Cnh.CnpjResponsavelPeloFrete=:P0 and Cnh.DataDeEmissao <= :P1 ");
        // Only this case reads ate. For 10 March the limit is 10 March 23:59:59, so a bill issued
        // that day at 18:00 is found and one issued on 11 March at 00:00 is not. The default ate
        // is an invalid date, so a caller has to pass a real one.
        b.params = {Param{QStringLiteral("P0"), numeroOuCnpj.trimmed()},
                    Param{QStringLiteral("P1"), QDateTime(ate, QTime(23, 59, 59)), data::FieldType::DateTime}};
        break;
    }
    return b;
}

// Builds and wires the controls and fills the code list, but runs no search. A null licenca falls
// back to the broker of shell::dmConexao(). m_licenca is a borrowed pointer, not deleted here, so
// that broker has to outlive the window.
TForm_BloquearConhecimentos::TForm_BloquearConhecimentos(remote::ConnectionBroker *conexao, remote::ConnectionBroker *licenca,
                                                         QWidget *parent)
    : QWidget(parent), m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_BloquearConhecimentos"));
    setWindowTitle(QStringLiteral("Bloquear ou Liberar Conhecimentos"));
    // Closing destroys the object, so it has to be created with new, and a pointer kept by the
    // caller is no longer valid after close.
    setAttribute(Qt::WA_DeleteOnClose);
    remote::ConnectionBroker *broker = faturamento(conexao);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Cnh = registers::novoDataSet(this, "ClientDataSet_Cnh", broker, geral);
    ClientDataSet_Codigo = registers::novoDataSet(this, "ClientDataSet_Codigo", broker, geral,
                                                  QStringLiteral("Select CodigoDeBloqueio, Descricao From FATURAMENTOBLOQUEIO Order By CodigoDeBloqueio"));

    auto *v = new QVBoxLayout(this);
    auto linha = [this](QLayout *l, const char *nome, const QString &texto) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        auto *h = qobject_cast<QHBoxLayout *>(l);
        h->addWidget(new QLabel(texto, this));
        h->addWidget(e);
        return e;
    };
    auto botaoOk = [this](QHBoxLayout *h, const char *nome) {
        auto *b = new QPushButton(QStringLiteral("OK"), this);
        b->setObjectName(QLatin1String(nome));
        h->addWidget(b);
        return b;
    };
    auto *acesso = new QGroupBox(QStringLiteral("Acessar por"), this);
    auto *va = new QVBoxLayout(acesso);
    auto *hn = new QHBoxLayout;
    Edit_Filial = linha(hn, "Edit_Filial", QStringLiteral("Filial"));
    Edit_Serie = linha(hn, "Edit_Serie", t("Série"));
    Edit_Conhecimento = linha(hn, "Edit_Conhecimento", QStringLiteral("Conhecimento"));
    Button_OkNumero = botaoOk(hn, "Button_OkNumero");
    auto *hc = new QHBoxLayout;
    Edit_FilialControle = linha(hc, "Edit_FilialControle", QStringLiteral("Filial"));
    Edit_Controle = linha(hc, "Edit_Controle", QStringLiteral("Controle"));
    Button_OkControle = botaoOk(hc, "Button_OkControle");
    auto *hj = new QHBoxLayout;
    MaskEdit_Cnpj = new ui::MaskEdit(this);
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QLatin1String(ui::masks::Cnpj));
    DateTimePicker_Data = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_Data->setObjectName(QStringLiteral("DateTimePicker_Data"));
    DateTimePicker_Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    hj->addWidget(new QLabel(QStringLiteral("CNPJ"), this));
    hj->addWidget(MaskEdit_Cnpj);
    hj->addWidget(new QLabel(QStringLiteral("Até"), this));
    hj->addWidget(DateTimePicker_Data);
    Button_OkCnpj = botaoOk(hj, "Button_OkCnpj");
    for (QHBoxLayout *h : {hn, hc, hj})
        va->addLayout(h);
    v->addWidget(acesso);

    DBGrid_Cnh = registers::novaGrade(this, "DBGrid_Cnh", ClientDataSet_Cnh,
                                      {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                                       {QStringLiteral("Controle"), QStringLiteral("Controle"), 100, {}},
                                       {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 80, {}},
                                       {QStringLiteral("SerieDoConhecimento"), t("Série"), 40, {}},
                                       {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 160, {}},
                                       {QStringLiteral("Destinatario"), t("Destinatário"), 160, {}},
                                       {QStringLiteral("Responsavel"), t("Responsável"), 160, {}},
                                       {QStringLiteral("DescricaoBloqueio"), t("Situação"), 180, {}}});
    v->addWidget(DBGrid_Cnh, 1);
    auto *hb = new QHBoxLayout;
    ComboBox_Codigo = new QComboBox(this);
    ComboBox_Codigo->setObjectName(QStringLiteral("ComboBox_Codigo"));
    Button_Confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    Button_Confirmar->setObjectName(QStringLiteral("Button_Confirmar"));
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    hb->addWidget(new QLabel(t("Código de Bloqueio"), this));
    hb->addWidget(ComboBox_Codigo, 1);
    hb->addWidget(Button_Confirmar);
    hb->addWidget(Button_Fechar);
    v->addLayout(hb);

    connect(Button_OkNumero, &QPushButton::clicked, this, [this] { Busca(AcessoAoConhecimento::Numero); });
    connect(Button_OkControle, &QPushButton::clicked, this, [this] { Busca(AcessoAoConhecimento::Controle); });
    connect(Button_OkCnpj, &QPushButton::clicked, this, [this] { Busca(AcessoAoConhecimento::Cnpj); });
    connect(Button_Confirmar, &QPushButton::clicked, this, &TForm_BloquearConhecimentos::Confirmar);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Busca applies ComZeros to the number and the control again, so a search does not depend on
    // editingFinished having run first. The two branch edits are put through it only here.
    connect(Edit_Conhecimento, &QLineEdit::editingFinished, this, [this] { Edit_Conhecimento->setText(ComZeros(Edit_Conhecimento->text(), 8)); });
    connect(Edit_Controle, &QLineEdit::editingFinished, this, [this] { Edit_Controle->setText(ComZeros(Edit_Controle->text(), 12)); });
    connect(Edit_Filial, &QLineEdit::editingFinished, this, [this] { Edit_Filial->setText(ComZeros(Edit_Filial->text(), 2)); });
    connect(Edit_FilialControle, &QLineEdit::editingFinished, this, [this] { Edit_FilialControle->setText(ComZeros(Edit_FilialControle->text(), 2)); });
    // a CNPJ whose fifteenth character stays blank holds a CPF
    connect(MaskEdit_Cnpj, &QLineEdit::editingFinished, this, [this] {
        // The CPF is taken from the text while the CNPJ mask still holds. Only then does the mask
        // change, and the text is set last so that it is laid out by the new mask.
        if (ui::cnpjFieldHoldsCpf(MaskEdit_Cnpj->text())) {
            const QString cpf = ui::cnpjValueAsCpf(MaskEdit_Cnpj->text());
            MaskEdit_Cnpj->setEditMask(QLatin1String(ui::masks::Cpf));
            MaskEdit_Cnpj->setText(cpf);
        }
    });

    // the code list is read once
    try {
        ClientDataSet_Codigo->open();
        for (ClientDataSet_Codigo->first(); !ClientDataSet_Codigo->eof(); ClientDataSet_Codigo->next())
            ComboBox_Codigo->addItem(ClientDataSet_Codigo->fieldByName(QStringLiteral("CodigoDeBloqueio"))->asString().trimmed() + QStringLiteral(" - ")
                                     + ClientDataSet_Codigo->fieldByName(QStringLiteral("Descricao"))->asString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // An empty QComboBox selects the first item added to it. Clearing the index makes
    // currentText() empty, so Confirmar insists on a deliberate choice instead of taking the first
    // code.
    ComboBox_Codigo->setCurrentIndex(-1);
}

// The payer is first looked up in CLIENTE, so an unknown one gets its own message and the method
// returns before ClientDataSet_Cnh is closed, leaving the earlier list in the grid.
void TForm_BloquearConhecimentos::Busca(AcessoAoConhecimento acesso)
{
    BuscaDeConhecimentos b;
    if (acesso == AcessoAoConhecimento::Numero)
        b = buscaDeConhecimentos(acesso, Edit_Filial->text(), Edit_Serie->text(), ComZeros(Edit_Conhecimento->text(), 8));
    else if (acesso == AcessoAoConhecimento::Controle)
        b = buscaDeConhecimentos(acesso, Edit_FilialControle->text(), ComZeros(Edit_Controle->text(), 12), {});
    else {
        try {
            const data::DataPacket cli = registers::consulta(ClientDataSet_Cnh->remoteServer(), QStringLiteral("Select Cnpj From CLIENTE where Cnpj=:P0"),
                                                             {Param{QStringLiteral("P0"), MaskEdit_Cnpj->text().trimmed()}});
            if (cli.rows.isEmpty()) {
                ui::showMessage(t("Cliente não encontrado"));
                MaskEdit_Cnpj->setFocus();
                return;
            }
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return;
        }
        b = buscaDeConhecimentos(acesso, {}, {}, MaskEdit_Cnpj->text(), DateTimePicker_Data->date());
    }
    try {
        // The parameters are set after the text that names them. An error from here on comes when
        // the earlier list has already been closed.
        ClientDataSet_Cnh->close();
        ClientDataSet_Cnh->setCommandText(b.sql);
        for (const Param &p : b.params)
            ClientDataSet_Cnh->setParam(p.name, p.value);
        ClientDataSet_Cnh->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ClientDataSet_Cnh->isEmpty())
        ui::showMessage(t("Controle não encontrado"));
}

void TForm_BloquearConhecimentos::Confirmar()
{
    // The items read "code - description", so the first three characters give the code: "012 -
    // Text" gives 012, and "12 - Text" gives "12 ", then 12 once trimmed. A change in how the
    // items are built has to be followed here.
    const QString codigo = ComboBox_Codigo->currentText().left(3).trimmed();
    if (codigo.isEmpty()) {
        ui::showMessage(t("Escolha um código de bloqueio"));
        ComboBox_Codigo->setFocus();
        return;
    }
    if (!ClientDataSet_Cnh->active() || ClientDataSet_Cnh->isEmpty())
        return;
    // Each row has to follow the column order of the packet: FilialLancamento, then Controle. The
    // two together identify a bill, as in the joins of the statement. All rows go in, whichever
    // one is current in the grid.
    data::DataPacket chaves = ChavesDosConhecimentos();
    for (ClientDataSet_Cnh->first(); !ClientDataSet_Cnh->eof(); ClientDataSet_Cnh->next())
        chaves.rows << data::Row{ClientDataSet_Cnh->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed(),
                                 ClientDataSet_Cnh->fieldByName(QStringLiteral("Controle"))->asString().trimmed()};
    const int escolhido = ComboBox_Codigo->currentIndex();
    try {
        // The whole list travels in one call. The refresh shares the try, so a failure in either
        // shows the error and skips the message of success.
        m_licenca->appServer().call(QStringLiteral("AlteraBloqueioDeFaturamento"), {codigo, QVariant::fromValue(chaves)});
        ClientDataSet_Cnh->refresh();   // the situation the server stored, bill by bill
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    ui::showMessage(t("Alteração efetuada"));
    ComboBox_Codigo->setCurrentIndex(escolhido);
    Edit_Conhecimento->setFocus();
}

// F10 and F11 step through the rows while a result is open. With none open their conditions fail
// and the key goes on to capturaNoCtrlK, and from there to QWidget if that returns false.
void TForm_BloquearConhecimentos::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_F10 && ClientDataSet_Cnh->active())
        ClientDataSet_Cnh->prior();
    else if (e->key() == Qt::Key_F11 && ClientDataSet_Cnh->active())
        ClientDataSet_Cnh->next();
    else if (!registers::capturaNoCtrlK(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing

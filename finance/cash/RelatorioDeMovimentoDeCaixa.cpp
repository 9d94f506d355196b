/*
 * Shows the paper-money movements in a grid that opens on the server's current day for the
 * session's branch and is reloaded by the OK button for a period of all branches. Both loads go
 * through abre, which rebuilds the statement of the one data set that the grid and the navigator
 * share. The balance label is filled at opening and stays as it is when the list is reloaded.
 * Printing does not use the grid: it passes on the session's branch and the two dates.
 */
#include "finance/cash/RelatorioDeMovimentoDeCaixa.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/cash/ConsultasDoCaixaDinheiro.h"
#include "finance/cash/LancamentoDeCaixaDinheiro.h"
#include "finance/cash/server/CaixaDinheiro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataNavigator.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::caixa {

using namespace cv::finance::contas::comum;
using data::ClientDataSet;
namespace sql = consultas;

namespace {

// Debito, Credito and Saldo are also named in abre, which gives them their number format; rename
// them in both places.
const QList<contas::ColunaDaGrade> ColunasDoMovimentoDeCaixa{
    {"Filial", "Filial", 40},        {"Lancamento", "Lançamento", 100}, {"DataDeLancamento", "Data", 80}, {"CodigoDoLancamento", "Cód.", 40},
    {"Descricao", "Descrição", 200}, {"Debito", "Débito", 80},          {"Credito", "Crédito", 80},      {"Saldo", "Saldo", 80},
    {"Observacao", "Observação", 240}, {"Usuario", "Usuário", 90}};

} // namespace

TForm_RelatorioDeMovimentoDeCaixa::TForm_RelatorioDeMovimentoDeCaixa(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca,
                                                                     remote::ConnectionBroker *acesso, QWidget *parent)
    : QWidget(parent), m_comercial(ou(comercial, shell::dmConexao().ConnectionBroker_Comercial)),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)), m_acesso(ou(acesso, shell::dmConexao().ConnectionBroker_Acesso))
{
    setObjectName(QStringLiteral("Form_RelatorioDeMovimentoDeCaixa"));
    setWindowTitle(u8("Relatório de Movimento de Caixa"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 560);
    // Created first, with an empty statement, because the navigator and the grid are built on it.
    // The text comes from abre at the end of the constructor.
    ClientDataSet_Movimento = novoConjunto(this, m_comercial, "ClientDataSet_Movimento", server::ProviderCaixaDinheiro, "");
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // the list's own buttons: whatever they change stays in this window
    DBNavigator = new ui::DataNavigator(ClientDataSet_Movimento,
                                        ui::DataNavigator::First | ui::DataNavigator::Prior | ui::DataNavigator::Next | ui::DataNavigator::Last
                                            | ui::DataNavigator::Insert | ui::DataNavigator::Delete | ui::DataNavigator::Post
                                            | ui::DataNavigator::Cancel,
                                        this);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    barra->addWidget(DBNavigator);
    DateTimePicker_Inicio = seletorDeData(this, "DateTimePicker_Inicio");
    DateTimePicker_Fim = seletorDeData(this, "DateTimePicker_Fim");
    barra->addWidget(new QLabel(u8("Período de "), this));
    barra->addWidget(DateTimePicker_Inicio);
    barra->addWidget(new QLabel(u8("até"), this));
    barra->addWidget(DateTimePicker_Fim);
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_OK = botao("BitBtn_OK", QStringLiteral("OK"));
    Button_Imprimir = botao("BitBtn_Imprimir", QStringLiteral("Imprimi"));
    Button_Fechar = botao("BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    barra->addWidget(new QLabel(u8("Saldo Atual R$"), this));
    Label_Saldo = new QLabel(this);
    Label_Saldo->setObjectName(QStringLiteral("Label_Saldo"));
    QFont grande = Label_Saldo->font();
    grande.setBold(true);
    Label_Saldo->setFont(grande);
    barra->addWidget(Label_Saldo);
    lay->addLayout(barra);
    lay->addWidget(contas::gradeDeConsulta(ClientDataSet_Movimento, ColunasDoMovimentoDeCaixa, "DBGrid_Movimento", this), 1);
    connect(Button_OK, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // One block for three dependent steps: an error while asking the date or opening the list also
    // skips the balance. It comes after the widgets because it writes to Label_Saldo.
    protegido([this] {
        const QDate hoje = m_comercial->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        const QDateTime dia(hoje, QTime(0, 0));
        // Start and end are the same midnight, so the filter covers a single day. Unlike the
        // filter used by Pesquisar, this one also takes the branch.
        abre(sql::CaixaDinheiroDoDia, {{QStringLiteral("Filial"), shell::Config().Filial}, {QStringLiteral("Inicio"), dia}, {QStringLiteral("Fim"), dia}});
        Label_Saldo->setText(textoDoSaldoDoCaixaDinheiro(SaldoAtualCaixaDinheiro(m_comercial, shell::Config().Filial)));
    });
}

// The data set is closed before its text changes and opened only after the parameters are set.
// Parameters are bound by name, so the map's keys must match the names in the filter, and the
// order of the map does not matter.
void TForm_RelatorioDeMovimentoDeCaixa::abre(const char *filtro, const QVariantMap &parametros)
{
    ClientDataSet *c = ClientDataSet_Movimento;
    c->close();
    c->setCommandText(QString::fromUtf8(sql::MovimentoDoCaixaDinheiro) + QLatin1String(filtro));
    for (auto i = parametros.cbegin(); i != parametros.cend(); ++i)
        c->setParam(i.key(), i.value());
    c->open();
    // Repeated after each open; a column missing from the result is skipped.
    for (const char *nome : {"Debito", "Credito", "Saldo"})
        if (data::Field *f = c->findField(QLatin1String(nome)))
            f->setDisplayFormat(QStringLiteral("0.00"));
}

bool TForm_RelatorioDeMovimentoDeCaixa::Pesquisar()
{
    // Starts as false, so a read that breaks off before the test below never counts as found.
    bool achou = false;
    protegido([&] {
        // Both dates go as midnight, whatever the time of day. No branch is passed, which is why
        // this list can hold rows of several branches.
        abre(sql::CaixaDinheiroDoPeriodo, {{QStringLiteral("Inicio"), QDateTime(DateTimePicker_Inicio->date(), QTime(0, 0))},
                                            {QStringLiteral("Fim"), QDateTime(DateTimePicker_Fim->date(), QTime(0, 0))}});
        achou = !ClientDataSet_Movimento->isEmpty();
        // An empty result still replaces the former list: the grid is already reloaded when the
        // warning appears.
        if (!achou)
            ui::messageBox(u8("Movimento não Encontrado!"), u8("Atenção!"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    });
    return achou;
}

void TForm_RelatorioDeMovimentoDeCaixa::Imprimir()
{
    protegido([this] {
        // Lives until the end of the block, so it spans the whole print call and is also destroyed
        // if that call throws.
        const shell::ProcessaNoEscopo espera(u8("Agaurde...Gerando o Relatório!"));
        // Takes the dates as they stand in the pickers now, even if OK was not pressed after
        // changing them; rows edited in the grid are not passed.
        ImprimeCaixaDinheiro(true, shell::Config().Filial, DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), m_licenca, m_acesso);
    });
}

void TForm_RelatorioDeMovimentoDeCaixa::keyPressEvent(QKeyEvent *e)
{
    // The order matters: the navigator gets the key first, teclaDaTela only if the navigator did
    // not take it, and QWidget only if both declined.
    if (!contas::comum::teclaDoNavegador(e, DBNavigator, ClientDataSet_Movimento) && !teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::caixa

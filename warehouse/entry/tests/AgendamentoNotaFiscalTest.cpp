// The dock booking screen against the in-process server on the demo, on each engine: it opens
// from its menu row with the demo's supplier; orders of one arrival date share a group and its
// slot offer; the marked invoices are booked through the server and leave the list; a slot
// taken meanwhile comes back as the server's reason; with nobody to schedule the supplier box
// holds "- " alone.
#include "warehouse/entry/AgendamentoNotaFiscal.h"
#include "warehouse/registers/CadastrosDoArmazem.h"

#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using warehouse::TForm_Agendamento_Nota_Fiscal;

namespace tela_de_agendamento {

const QString kFornecedor = QStringLiteral("33.445.566/0001-86");

struct TelaDeAgendamento : ::testing::Test {
    TelaDeAgendamento() : banco("cvtag_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
    }
    ~TelaDeAgendamento() override { delete t; }
    void exec(const QString &sql, const data::Params &p = {}) { f->connection()->exec(sql, p); }
    QString texto(const QString &sql) { return f->connection()->scalar(sql).toString().trimmed(); }
    static data::Param dia(const char *nome, int dias, int hora = 0)
    {
        return {QLatin1String(nome), QDateTime(QDate::currentDate().addDays(dias), QTime(hora, 0)), data::FieldType::DateTime};
    }
    // An order of the demo's supplier arriving in `dias`, with its invoice waiting for a receiving list.
    void pedidoComNota(const char *pedido, const char *nota, int dias)
    {
        const data::Params k{{QStringLiteral("P"), QLatin1String(pedido)}, {QStringLiteral("N"), QLatin1String(nota)}, {QStringLiteral("R"), kFornecedor},
                             {QStringLiteral("NF"), QLatin1String(nota).right(8)}};
        exec(QStringLiteral("Insert into Pedido (FilialLancamento, Controle, Filial, Pedido, Remetente, Destinatario, ChegadaDaMercadoria) "
                            "values ('01', :P, '01', :P, :R, '61.234.567/0001-17', :D)"),
             data::Params{k[0], k[2], dia("D", dias)});
        exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Cliente, Remetente, "
                            "Destinatario, Situacao, TotalDaNota) values ('01', :N, '01', 'UNI', :NF, '61.234.567/0001-17', :R, '61.234.567/0001-17', "
                            "'AGUARDANDO ROMANEIO', 10)"),
             k);
        exec(QStringLiteral("Insert into PedidoNotaFiscalDeEntrada (FilialLancamento, ControlePedido, ControleNotaFiscal) values ('01', :P, :N)"),
             data::Params{k[0], k[1]});
    }
    void horario(int chave, int dias, int hora)
    {
        exec(QStringLiteral("Insert into Agenda (Chave, Filial, Doca, Data, Hora, Disponivel) values (:C, '01', 1, :D, '08:00', 'SIM')"),
             {{QStringLiteral("C"), chave}, dia("D", dias, hora)});
    }
    void abre()
    {
        t = new TForm_Agendamento_Nota_Fiscal(&f->broker(remote::identity::Logistica));
        t->show();
        QApplication::processEvents();
    }
    QStringList notasListadas() const
    {
        QStringList l;
        for (const auto &x : t->linhas())
            l << x.controleNotaFiscal + u'/' + QString::number(x.grupo);
        return l;
    }
    QStringList oferta()
    {
        QStringList l;
        for (int i = 0; i < t->ComboBox_AgendarPara->count(); ++i)
            l << t->ComboBox_AgendarPara->itemText(i);
        return l;
    }
    static QString h(int dias, int hora) { return QDateTime(QDate::currentDate().addDays(dias), QTime(hora, 0)).toString(QStringLiteral("dd/MM/yyyy hh:mm")); }

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    TForm_Agendamento_Nota_Fiscal *t = nullptr;
    ui::RecordingMessageSink sink;
};

TEST_F(TelaDeAgendamento, gruposPorChegadaAgendadosPeloServidorEVagaTomadaRecusada)
{
    CV_REQUIRE_ENGINE();
    warehouse::registraTelasDoArmazem();
    const QString form = texto(QStringLiteral("Select Form From Menu where Id = '2741'"));
    ASSERT_EQ(form, QStringLiteral("Form_Agendamento_Nota_Fiscal"));
    EXPECT_TRUE(ui::isScreenRegistered(QLatin1Char('T') + form));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From UsuariosAcessos UA join PerfisAcessos PA on (PA.Filial = UA.Filial and "
                                   "PA.CodigoDoPerfil = UA.CodigoDoPerfil) where UA.UserId = '0002' and PA.Id = '2741'")),
              QStringLiteral("1"));
    // the demo's order and a second one arrive in two days, a third in four; the slots are the test's
    exec(QStringLiteral("Delete From Agenda"));
    exec(QStringLiteral("Update Pedido set ChegadaDaMercadoria = :D where Controle = '000000009501'"), {dia("D", 2)});
    pedidoComNota("000000009521", "000000009522", 2);
    pedidoComNota("000000009523", "000000009524", 4);
    horario(951, 1, 8);
    horario(952, 2, 8);
    horario(953, 2, 10);
    horario(954, 4, 8);
    horario(955, 20, 8);   // after every arrival date: never offered
    abre();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Agendamento de Notas Fiscais "));
    ASSERT_EQ(t->ComboBox_Fornecedor->count(), 1);
    EXPECT_EQ(t->ComboBox_Fornecedor->itemText(0), kFornecedor + QStringLiteral("- TECIDOS CAMPINAS"));
    EXPECT_FALSE(t->Button_Listar->isVisible());
    EXPECT_FALSE(t->ToolButton_Confirmar->isEnabled());
    t->ComboBox_Fornecedor->setCurrentIndex(0);
    EXPECT_TRUE(t->Button_Listar->isVisible());
    t->Button_Listar->click();
    EXPECT_EQ(notasListadas(), (QStringList{QStringLiteral("000000009502/0"), QStringLiteral("000000009522/0"), QStringLiteral("000000009524/1")}));
    EXPECT_TRUE(t->ToolButton_Confirmar->isEnabled());
    EXPECT_EQ(oferta(), (QStringList{h(2, 10), h(2, 8), h(1, 8)}));
    t->linhaAtual(2);
    EXPECT_EQ(oferta(), (QStringList{h(4, 8), h(2, 10), h(2, 8), h(1, 8)}));

    // a slot chosen for the first row marks it; the group's second row is offered the same choice
    t->linhaAtual(0);
    t->escolheHorario(1);
    t->linhaAtual(1);
    EXPECT_EQ(t->ComboBox_AgendarPara->currentText(), h(2, 8));
    t->marca(1);
    EXPECT_TRUE(t->linhas()[0].selecao && t->linhas()[1].selecao);
    EXPECT_FALSE(t->linhas()[2].selecao);
    t->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Notas Fiscais agendadas com sucesso!")});
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where CodigoAgendamento = 952")), QStringLiteral("2"));
    EXPECT_EQ(notasListadas(), QStringList{QStringLiteral("000000009524/0")});

    // another supplier takes the slot before the confirmation: the server's reason is shown
    sink.clear();
    t->linhaAtual(0);
    t->marca(0);
    ASSERT_EQ(t->linhas()[0].agendadoPara.toString(QStringLiteral("dd/MM/yyyy hh:mm")), h(4, 8));
    exec(QStringLiteral("Update Agenda set Disponivel = 'NAO', Fornecedor = '11.444.777/0001-61' where Chave = 954"));
    t->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Erro ao Agendar Notas fiscais.\r\rO horário %1 já foi reservado para outro fornecedor").arg(h(4, 8))});
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where Controle = '000000009524' and CodigoAgendamento is null")),
              QStringLiteral("1"));
}

TEST_F(TelaDeAgendamento, semNotasAAgendarOFornecedorEVazioEOServidorRecusaNadaMarcado)
{
    CV_REQUIRE_ENGINE();
    exec(QStringLiteral("Update Pedido set ChegadaDaMercadoria = :D where Controle = '000000009501'"), {dia("D", -1)});
    abre();
    EXPECT_EQ(t->ComboBox_Fornecedor->count(), 1);
    EXPECT_EQ(t->ComboBox_Fornecedor->itemText(0), QStringLiteral("- "));
    // listed from today on again, nothing marked: the server refuses an empty schedule
    exec(QStringLiteral("Update Pedido set ChegadaDaMercadoria = :D where Controle = '000000009501'"), {dia("D", 1)});
    t->carregaFornecedores();
    t->ComboBox_Fornecedor->setCurrentIndex(0);
    t->Button_Listar->click();
    ASSERT_EQ(t->linhas().size(), 1);
    t->confirmar();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Erro ao Agendar Notas fiscais.\r\rNenhuma nota fiscal foi marcada para agendar")});
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From Agendamento")), QStringLiteral("0"));
}

} // namespace tela_de_agendamento

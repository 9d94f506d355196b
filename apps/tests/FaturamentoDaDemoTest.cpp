// The billing road on a fresh demo database, on SQLite and on PostgreSQL: the homologation
// authority lays the installation out as its program does, the server's start gives the demo
// branches its certificate, a clerk enters two bills at the invoice entry and hands their CT-e to
// the server, whose sender has the authority authorise one and reject the other. The authorised
// one is queued for billing by that answer, once however often the authority answers it, is
// listed by the generation screen's statements and invoiced by GerarFatura; the rejected one is
// left out of the selection and refused by name.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/EntradaDoDemo.h"
#include "billing/SelecaoDeFaturamento.h"
#include "cte/CTe.h"
#include "cte/LoteRegras.h"
#include "cte/server/EnviadorDeCTe.h"
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Sessao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace cv;

namespace {

constexpr auto kRemetente = test::kRemetenteDoDemo;   // the payer (CIF)

data::Param par(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

class FaturamentoDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // the authority as its program starts: its root, the demo's certificate, the address lists
        const QString instalacao = os::installFolder();
        const sefaz::PkiDeHomologacao pki = sefaz::preparaPki(QDir(instalacao).filePath(QStringLiteral("Homologacao")),
                                                              QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"),
                                                              QStringLiteral("11.222.333/0001-81"));
        sefaz::FakeSefaz::Identidade id;
        id.serverPem = pki.servidorPem;
        id.serverKeyPem = pki.servidorChave;
        id.caPem = pki.raizPem;
        id.schemasDir = test::schemasDir();
        autoridade = std::make_unique<sefaz::FakeSefaz>(id);
        sefaz::preparaInstalacao(instalacao, *autoridade, pki, sefaz::todosOsEstados());

        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        test::abreOCaminhoDoDemo(*f, mensagens, leitor);
        if (HasFatalFailure())
            return;
    }
    void TearDown() override
    {
        freight::setLeitorDoFrete(nullptr);
        telas.clear();
        db = {};
        f.reset();
        autoridade.reset();
        shell::Config() = shell::TConfig{};
    }
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    QString doConhecimento(const QString &controle, const char *coluna)
    {
        return texto(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(coluna)),
                     {par("C", controle)});
    }
    // "code/rows" of the bill's billing queue rows ("/0": not queued)
    QString naFila(const QString &controle)
    {
        return texto(QStringLiteral("SELECT Coalesce(Max(CodigoDeBloqueio), '') || '/' || Count(*) FROM ConhecimentoAFaturar "
                                    "WHERE FilialLancamento='01' AND Controle=:C"),
                     {par("C", controle)});
    }
    QString mensagensDitas() const { return mensagens.texts().join(u'\n'); }
    template <class Tela>
    Tela *guarda(Tela *t)
    {
        return test::guardaTela(telas, t);
    }
    // A new bill entered at the invoice entry as a clerk fills it (EntradaDoDemo.h), ticked for billing.
    QString entraUmConhecimento(const QString &notaFiscal)
    {
        auto *nota = guarda(new invoices::TForm_NotaFiscalCadastro(&f->broker(remote::identity::Operacional),
                                                                   &f->broker(remote::identity::Licenca),
                                                                   &f->broker(remote::identity::Faturamento)));
        nota->usaServidorDeCadastro(&f->broker(remote::identity::OperacionalCadastro));
        nota->ModoCalculoDeFrete = true;
        EXPECT_TRUE(nota->CheckBox_DisponibilizarFaturamento->isChecked());
        return test::entraConhecimentoDoDemo(*nota, notaFiscal, mensagens);
    }
    // The bills of branch 01 the generation screen's statements list for the payer, per client.
    QSet<QString> selecionados()
    {
        billing::EscolhasDaSelecao e;
        e.modo = billing::ModoDeFaturamento::Cliente;
        e.ate = QDate::currentDate();
        e.cnpj = QLatin1String(kRemetente);
        e.empresa = QStringLiteral("01");
        remote::ConnectionBroker &b = f->broker(remote::identity::Faturamento);
        const billing::InstrucaoDaSelecao a = billing::instrucaoDosPagadores(e);
        const data::DataPacket pagadores = registers::consulta(&b, a.sql, a.params);
        EXPECT_FALSE(pagadores.rows.isEmpty()) << mensagensDitas().toStdString();
        const billing::InstrucaoDaSelecao k = billing::instrucaoDosConhecimentos(e, QLatin1String(kRemetente));
        const data::DataPacket r = registers::consulta(&b, k.sql, k.params);
        QSet<QString> out;
        const int fl = r.indexOf(QStringLiteral("FilialLancamento")), ct = r.indexOf(QStringLiteral("Controle"));
        for (const data::Row &l : r.rows)
            if (l.value(fl).toString().trimmed() == QLatin1String("01"))
                out.insert(l.value(ct).toString().trimmed());
        return out;
    }
    // GerarFatura as the generation screen calls it, for the payer's listed bills `controles`.
    QString gera(const QString &lote, const QStringList &controles)
    {
        data::DataPacket pk;
        for (const char *c : {"FilialLancamento", "Controle", "FreteTotal"}) {
            data::FieldDef fd;
            fd.name = QLatin1String(c);
            fd.type = fd.name == QLatin1String("FreteTotal") ? data::FieldType::Currency : data::FieldType::String;
            fd.size = 12;
            pk.fields << fd;
        }
        for (const QString &c : controles)
            pk.rows << data::Row{QStringLiteral("01"), c, 0.0};
        double total = 0, referencia = 0;
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("GerarFatura"),
                  {QStringLiteral("01"), QStringLiteral("01"), QString::fromLatin1(kRemetente), hoje, remote::Arg::ref(total), lote, 0.0, 0.0,
                   QStringLiteral("002"), QStringLiteral("001"), 0.0, QDateTime(QDate::currentDate().addDays(30), QTime(0, 0)),
                   QVariant::fromValue(pk), 0.0, 0.0, QStringLiteral("REGISTRADO"), QStringLiteral("LASER"), QString(), QString(),
                   QString(), QStringLiteral("Faturamento por Cliente TODAS"), remote::Arg::ref(referencia),
                   QStringLiteral("NAO") + QStringLiteral("MASTER").leftJustified(15) + QStringLiteral("00042")})
            .toString();
    }

    test::TemporaryHome home;
    std::unique_ptr<sefaz::FakeSefaz> autoridade;
    test::BancoDoTeste banco{"cvfatdemo_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<freight::LeitorRemoto> leitor;
    std::vector<std::unique_ptr<QWidget>> telas;
};

} // namespace

TEST_F(FaturamentoDaDemo, anAuthorisedCTeIsQueuedOnceListedAndInvoicedAndARejectedOneIsLeftOut)
{
    // 1. two bills entered: awaiting sending, neither in the billing queue yet
    const QString autorizado = entraUmConhecimento(QStringLiteral("00012345"));
    ASSERT_EQ(autorizado.size(), 12) << mensagensDitas().toStdString();
    const QString rejeitado = entraUmConhecimento(QStringLiteral("00012346"));
    ASSERT_EQ(rejeitado.size(), 12) << mensagensDitas().toStdString();
    ASSERT_LT(autorizado, rejeitado);
    for (const QString &c : {autorizado, rejeitado}) {
        EXPECT_EQ(doConhecimento(c, "CodigoDoErroCte"), QStringLiteral("000"));
        EXPECT_EQ(naFila(c), QStringLiteral("/0")) << "entered is not issued";
    }
    EXPECT_FALSE(selecionados().contains(autorizado));

    // 2. the batch screen hands both to the server; its sender sends them in one batch, whose
    //    second CT-e the authority rejects
    {
        auto *t = guarda(new cte::TForm_CTe(&f->broker(remote::identity::Operacional)));
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(cte::TipoDePesquisa::AguardandoEnvio));
        t->DateTimePicker_AguardandoInicial->setDate(QDate::currentDate().addDays(-1));
        t->DateTimePicker_AguardandoFinal->setDate(QDate::currentDate());
        t->Button_Pesquisar->click();
        QStringList lista;
        for (int i = 0; i < t->ClientDataSet_CTe->recordCount(); ++i)
            lista << t->ClientDataSet_CTe->valueAt(i, t->ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))).toString().trimmed();
        // the clerk marks the two in the grid's "X" column: the demo's own bills awaiting sending stay
        for (const QString &c : {autorizado, rejeitado}) {
            ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), c)) << c.toStdString();
            t->clicaNaGrade(0);
        }
        ASSERT_EQ(t->marcadas, 2) << mensagensDitas().toStdString();
        ASSERT_TRUE(lista.contains(autorizado) && lista.contains(rejeitado)) << lista.join(u',').toStdString();
        mensagens.clear();
        t->Action_Enviar->trigger();
    }
    ASSERT_EQ(doConhecimento(autorizado, "CodigoDoErroCte"), QStringLiteral("ENV")) << mensagensDitas().toStdString();
    ASSERT_EQ(doConhecimento(rejeitado, "CodigoDoErroCte"), QStringLiteral("ENV")) << mensagensDitas().toStdString();
    autoridade->setCteRejection(1, 539);
    cte::server::OpcoesDoEnviador opcoes;
    opcoes.pausaAntesDaConsultaMs = 0;
    cte::server::EnviadorDeCTe enviador(f->database().database(), f->server().clock(), opcoes);
    for (int i = 0; i < 5 && doConhecimento(autorizado, "CodigoDoErroCte") != QLatin1String("100"); ++i)
        enviador.cicloAgora();
    ASSERT_EQ(doConhecimento(autorizado, "CodigoDoErroCte"), QStringLiteral("100")) << doConhecimento(autorizado, "DescricaoDoErroCte").toStdString();
    ASSERT_EQ(doConhecimento(rejeitado, "CodigoDoErroCte"), QStringLiteral("539")) << doConhecimento(rejeitado, "DescricaoDoErroCte").toStdString();

    // 3. the authorisation queued its bill, released; the rejection queued nothing
    EXPECT_EQ(naFila(autorizado), QStringLiteral("001/1"));
    EXPECT_EQ(naFila(rejeitado), QStringLiteral("/0"));

    // 4. the authority answers the authorisation again (MASTER's repair asks it the CT-e's
    //    situation and stores what it answers): still one queue row
    remote::ConnectionBroker &operacional = f->broker(remote::identity::Operacional);
    ASSERT_TRUE(operacional.appServer()
                    .call(QStringLiteral("ImportaXmlAutorizadoCTe"),
                          {QStringLiteral("01"), autorizado, doConhecimento(autorizado, "XML_CTe")})
                    .toBool());
    EXPECT_EQ(doConhecimento(autorizado, "CodigoDoErroCte"), QStringLiteral("100"));
    EXPECT_EQ(naFila(autorizado), QStringLiteral("001/1"));

    // 5. "Geração de Faturas": the authorised bill is listed for its payer, the rejected one is
    //    not, nor are the demo's own rejected CT-e
    const QSet<QString> listados = selecionados();
    EXPECT_TRUE(listados.contains(autorizado));
    for (const char *fora : {"000000009003", "000000009004"})
        EXPECT_FALSE(listados.contains(QLatin1String(fora))) << fora;
    db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', :C, '001')"),
             {par("C", rejeitado)});   // even queued by hand, it is not listed
    EXPECT_FALSE(selecionados().contains(rejeitado));

    // 6. GerarFatura refuses the rejected one by name and writes nothing; the authorised one is invoiced
    QString lote = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    ASSERT_TRUE(f->broker(remote::identity::Faturamento)
                    .appServer()
                    .call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(lote)})
                    .toBool());
    const QString faturasAntes = texto(QStringLiteral("SELECT Count(*) FROM CONTARECEBER"));
    const QString recusa = gera(lote, {autorizado, rejeitado});
    EXPECT_TRUE(recusa.contains(QString::fromUtf8("não pode ser faturado")) && recusa.contains(QStringLiteral("539"))
                && recusa.contains(doConhecimento(rejeitado, "Conhecimento")))
        << recusa.toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM CONTARECEBER")), faturasAntes);
    EXPECT_EQ(naFila(autorizado), QStringLiteral("001/1"));
    EXPECT_EQ(gera(lote, {autorizado}), QString());
    const QString fatura = texto(QStringLiteral("SELECT Fatura FROM CONTARECEBERCONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C "
                                                "AND Situacao='FATURADO'"),
                                 {par("C", autorizado)});
    ASSERT_FALSE(fatura.isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT Cnpj FROM CONTARECEBER WHERE Fatura=:F AND SerieDaFatura='F01'"), {par("F", fatura)}),
              QLatin1String(kRemetente));
    EXPECT_EQ(naFila(autorizado), QStringLiteral("/0"));
    EXPECT_FALSE(selecionados().contains(autorizado));

    // 7. a later answer of the same authorisation does not bring the invoiced bill back
    ASSERT_TRUE(operacional.appServer()
                    .call(QStringLiteral("ImportaXmlAutorizadoCTe"),
                          {QStringLiteral("01"), autorizado, doConhecimento(autorizado, "XML_CTe")})
                    .toBool());
    EXPECT_EQ(naFila(autorizado), QStringLiteral("/0"));
}

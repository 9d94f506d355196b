// The discount road on a fresh demo database, on SQLite and on PostgreSQL, from the menu rows:
// a discount asked on a waiting bill of the demo payer, authorised on the authorisation screen,
// used by the invoice the billing batch generates for that bill, and waiting again once the batch
// is cancelled.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/commissions/RelatoriosDeComissao.h"
#include "sales/discounts/CadastroDeDescontos.h"
#include "sales/discounts/RelatoriosDeDescontos.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>

#include <gtest/gtest.h>

using namespace cv;

namespace {

QString dd(const char *t) { return QString::fromUtf8(t); }
constexpr auto kPagadorDoDesconto = "33.445.566/0001-86";
constexpr auto kBillDoDesconto = "000000009301";

} // namespace

TEST(DescontosDaDemo, aDiscountAskedAuthorisedUsedByTheInvoiceAndReturnedWithTheBatch)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvdemodesc_"};
    test::ServerFixture f(banco.opcoes);
    const QDateTime agora(QDate::currentDate(), QTime(10, 0));
    shell::TConfig &c = test::abreSessaoDoDemo(f, agora);
    sales::registraTelasDeDescontos();
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    auto db = f.connection();
    const auto v = [&](const char *sql) { return db->scalar(dd(sql)).toString().trimmed(); };

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // 1. the branch asks 30.00 on the bill through its number
    auto *pedido = qobject_cast<sales::TForm_CadastroDeDescontos *>(test::abrePeloMenu(despacho, f, "Form_CadastroDeDescontos"));
    ASSERT_NE(pedido, nullptr);
    QApplication::processEvents();
    pedido->novo();
    pedido->Edit_Conhecimento->setText(dd("9301"));
    pedido->BitBtn_OkClick();
    pedido->ClientDataSet_CadastroDesconto->fieldByName(dd("ValorDoDesconto"))->setValue(30.0);
    pedido->ValorExit();
    pedido->confirmar();
    ASSERT_EQ(sink.texts(), QStringList{});
    const QString lancamento = v("Select Lancamento from Desconto where Controle='000000009301'");
    EXPECT_EQ(v("Select Situacao || ' ' || Cnpj from Desconto where Controle='000000009301'"),
              dd("AGUARDANDO AUTORIZACAO ") + QLatin1String(kPagadorDoDesconto));

    // the report of the requests to answer prints the demo's and this one, from the same rows
    auto *relatorio = qobject_cast<sales::TForm_RelatorioDeDescontosAAutorizar *>(
        test::abrePeloMenu(despacho, f, "Form_RelatorioDeDescontosAAutorizar"));
    ASSERT_NE(relatorio, nullptr);
    const std::optional<print::PageDocument> pendentes = relatorio->MontaRelatorio();
    ASSERT_TRUE(pendentes.has_value());
    ASSERT_EQ(pendentes->pages.size(), 1);
    EXPECT_EQ(pendentes->pages[0].texts().filter(QLatin1String(kPagadorDoDesconto)).size(), 2);
    EXPECT_TRUE(pendentes->pages[0].texts().contains(dd("     30,00")));

    // 2. the authoriser answers it
    auto *autoriza =
        qobject_cast<sales::TForm_CadastroDeDescontosAutorizar *>(test::abrePeloMenu(despacho, f, "Form_CadastroDeDescontosAutorizar"));
    ASSERT_NE(autoriza, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(autoriza->ClientDataSet_CadastroDesconto->locate(dd("Lancamento"), lancamento));
    autoriza->responde(true);
    autoriza->confirmar();
    ASSERT_EQ(sink.texts(), QStringList{});
    EXPECT_EQ(v("Select Situacao || ' ' || AutorizadoPor from Desconto where Controle='000000009301'"), dd("AGUARDANDO FATURAMENTO MASTER"));

    // 3. the bill's invoice uses it: its state, no balance, the invoice's key; the invoice is 30.00 lower
    remote::ConnectionBroker &fat = f.broker(remote::identity::Faturamento);
    QString lote = QDateTime::currentDateTime().toString(dd("yyyy/MM/dd hh:mm:ss"));
    ASSERT_TRUE(fat.appServer().call(dd("GerarLoteFaturamento"), {remote::Arg::ref(lote)}).toBool());
    data::DataPacket pk;
    for (const char *campo : {"FilialLancamento", "Controle", "FreteTotal"}) {
        data::FieldDef fd;
        fd.name = QLatin1String(campo);
        fd.type = fd.name == QLatin1String("FreteTotal") ? data::FieldType::Currency : data::FieldType::String;
        fd.size = 12;
        pk.fields << fd;
    }
    pk.rows << data::Row{dd("01"), dd(kBillDoDesconto), 0.0};
    double total = 0, referencia = 0;
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    const QString recusa =
        fat.appServer()
            .call(dd("GerarFatura"),
                  {dd("01"), dd("01"), dd(kPagadorDoDesconto), hoje, remote::Arg::ref(total), lote, 0.0, 0.0, dd("002"), dd("001"), 0.0,
                   QDateTime(QDate::currentDate().addDays(30), QTime(0, 0)), QVariant::fromValue(pk), 0.0, 0.0, dd("REGISTRADO"), dd("LASER"),
                   QString(), QString(), QString(), dd("Faturamento por Cliente TODAS"), remote::Arg::ref(referencia),
                   dd("NAO") + dd("MASTER").leftJustified(15) + dd("00042")})
            .toString();
    ASSERT_EQ(recusa, QString());
    const QString fatura = v("Select Fatura from CONTARECEBERCONHECIMENTO where Controle='000000009301' and Situacao='FATURADO'");
    ASSERT_FALSE(fatura.isEmpty());
    EXPECT_EQ(v("Select Situacao || ' ' || Fatura || ' ' || SerieDaFatura from Desconto where Controle='000000009301'"),
              dd("DESCONTO EFETUADO ") + fatura + dd(" F01"));
    EXPECT_DOUBLE_EQ(db->scalar(dd("Select Saldo from Desconto where Controle='000000009301'")).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(db->scalar(dd("Select Desconto from CONTARECEBER where Fatura=:F and SerieDaFatura='F01'"), {data::Param{dd("F"), fatura}})
                         .toDouble(),
                     30.0);
    // the requests' list no longer offers it for a new bill discount beyond the freight
    EXPECT_EQ(v("Select Count(*) from Desconto where Controle='000000009301' and Situacao='AGUARDANDO FATURAMENTO'"), dd("0"));

    // the payer's seller's commission report: the discount on the bill, and no commission on it,
    // while the payer's other bill of the day earns its share
    auto *comissao =
        qobject_cast<sales::TForm_RelatorioComissaoVendedores *>(test::abrePeloMenu(despacho, f, "Form_RelatorioComissaoVendedores"));
    ASSERT_NE(comissao, nullptr);
    const QDate emissao = db->scalar(dd("Select DataDeEmissao from CONHECIMENTO where Controle='000000009301'")).toDate();
    comissao->DateEdit_Inicial->setDate(emissao);
    comissao->DateEdit_Final->setDate(emissao);
    comissao->ComboBox_FilialVendedor->setCurrentIndex(
        comissao->ComboBox_FilialVendedor->findText(v("Select Filial from VENDEDOR where Vendedor='901'"), Qt::MatchStartsWith));
    for (int i = 0; i < 50 && comissao->Edit_Vendedor->text() != dd("901"); ++i)
        comissao->SpeedButton_Proximo->click();
    ASSERT_EQ(comissao->Edit_Vendedor->text(), dd("901"));
    comissao->CheckBox_Todas->click();
    comissao->CheckBox_Todas->click();   // every series
    comissao->selecionaCliente = [](const QString &, const QString &) { return std::pair(dd(kPagadorDoDesconto), QString()); };
    comissao->CheckBox_PorCliente->setChecked(true);
    comissao->SpeedButton_Cliente->click();
    const std::optional<print::PageDocument> paginas = comissao->MontaRelatorio();
    ASSERT_TRUE(paginas.has_value());
    const auto naLinhaDe = [&](const char *ctrc, double coluna) {
        const print::Page &p = paginas->pages.first();
        double y = -1;
        for (const print::PageItem &i : p.items)
            if (i.kind == print::PageItem::Kind::Text && i.text.trimmed() == QLatin1String(ctrc))
                y = i.rectMm.top();
        for (const print::PageItem &i : p.items)
            if (i.kind == print::PageItem::Kind::Text && qAbs(i.rectMm.top() - y) < 0.01 && qAbs(i.rectMm.left() - coluna) < 0.01)
                return i.text.trimmed();
        return QString();
    };
    EXPECT_EQ(naLinhaDe("00009301", 120), dd("30,00"));
    EXPECT_EQ(naLinhaDe("00009301", 185), dd("0,00"));
    EXPECT_EQ(naLinhaDe("00009303", 120), dd("0,00"));
    EXPECT_EQ(naLinhaDe("00009303", 185), dd("4,75"));   // 2.5 % of 190.00

    // 4. the batch cancelled: the discount waits for the next invoice with its balance back
    ASSERT_TRUE(fat.appServer().call(dd("CancelaLoteFaturamento"), {lote, dd("FALSO")}).toBool());
    EXPECT_EQ(v("Select Situacao || ' ' || Coalesce(Fatura, '-') from Desconto where Controle='000000009301'"), dd("AGUARDANDO FATURAMENTO -"));
    EXPECT_DOUBLE_EQ(db->scalar(dd("Select Saldo from Desconto where Controle='000000009301'")).toDouble(), 30.0);
}

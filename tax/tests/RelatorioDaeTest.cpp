// The DAE list against the in-process server: which DAE each state and date choice lists, the
// consignee's CNPJ and its root as bound values (a quote in it leaves the statement alone), and
// the layout's lines (a CT-e without invoices keeps its DAE line, the count and totals at the end).
#include "tax/dae/RelatorioDae.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::dae;

namespace {

QString listaS(const char *t) { return QString::fromUtf8(t); }

class ListaDeDae : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        db->exec(listaS("Delete from ClienteContato where Cnpj='33.445.566/0001-86'"));
        // the demo's open and paid DAE of CT-e 100 (consignee 33.445.566/0001-86), a cancelled one
        // beside them, and one for a CT-e without invoices of the consignee's other branch
        db->exec(listaS("Insert into CLIENTE (Cnpj, Filial, RazaoSocial, Cidade, Uf) values ('33.445.566/0002-67', '01', "
                        "'AAA FILIAL DO DESTINATARIO', 'CAMPINAS', 'SP')"));
        db->exec(listaS("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, "
                        "CnpjDestinatario, ValorDaNota, DataDeEmissao) values ('01', '000000008950', '01', '01', '02', 'UNI', '00008950', "
                        "'33.445.566/0002-67', 700, :D)"),
                 {data::Param{listaS("D"), hoje, data::FieldType::DateTime}});
        for (const auto &[l, controle, situacao, valor] : {std::tuple{"000000008951", "000000009005", "CANCELADO", 5.0},
                                                            std::tuple{"000000008952", "000000008950", "ABERTO", 7.25}})
            db->exec(listaS("Insert into DocArrecadacaoEstadual (Filial, Lancamento, FilialLancamento, Controle, CodigoDaReceita, "
                            "Emissao, ValorDaDAE, Situacao) values ('01', :L, '01', :C, '000046', :E, :V, :S)"),
                     {data::Param{listaS("L"), QLatin1String(l)}, data::Param{listaS("C"), QLatin1String(controle)},
                      data::Param{listaS("E"), hoje, data::FieldType::DateTime}, data::Param{listaS("V"), valor},
                      data::Param{listaS("S"), QLatin1String(situacao)}});
        shell::Config().Login = listaS("MASTER");
        shell::Config().RazaoSocial = listaS("TRANSPORTADORA DEMONSTRACAO LTDA");
    }
    std::unique_ptr<TForm_RelatorioDae> tela(int filtro, int data)
    {
        auto t = std::make_unique<TForm_RelatorioDae>(&f->broker(remote::identity::Faturamento));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(listaS("01"), Qt::MatchStartsWith));
        t->ComboBox_Filtro->setCurrentIndex(filtro);
        t->ComboBox_UsarData->setCurrentIndex(data);
        t->painel->inicio->setDate(hoje.date().addDays(-5));
        t->painel->fim->setDate(hoje.date());
        return t;
    }
    // The DAE values the layout printed, sorted.
    static QStringList valoresDosDae(const print::PageDocument &d)
    {
        QStringList v;
        for (const print::Page &p : d.pages)
            for (const print::PageItem &i : p.items)
                if (qAbs(i.rectMm.left() - (10 + 228)) < 0.01)
                    v << i.text;
        v.sort();
        return v;
    }

    const QDateTime hoje{QDate::currentDate(), QTime(0, 0)};
    test::BancoDoTeste banco{"cvdaelista_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

TEST_F(ListaDeDae, eachStateAndDateChoiceListsItsDae)
{
    // demo: paid 25.29 (paid yesterday), open 18.40; here: cancelled 5.00, open 7.25
    const struct {
        int filtro, data;
        QStringList valores;
    } casos[] = {
        {2, 0, {listaS("5,00")}},                                                           // "Canecadas"
        {3, 0, {listaS("18,40"), listaS("25,29"), listaS("5,00"), listaS("7,25")}},         // "Todas" by issue
        {3, 1, {listaS("25,29")}},                                                          // "Todas" by payment
        {1, 0, {listaS("18,40"), listaS("7,25")}},                                          // "Abertas"
    };
    for (const auto &k : casos) {
        auto t = tela(k.filtro, k.data);
        const std::optional<print::PageDocument> d = t->MontaRelatorio();
        ASSERT_TRUE(d.has_value()) << k.filtro << sink.texts().join(u'|').toStdString();
        EXPECT_EQ(valoresDosDae(*d), k.valores) << k.filtro << " " << k.data;
    }
    // nothing cancelled by payment date: the message and no pages
    auto t = tela(2, 1);
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(sink.texts().value(0), listaS("Não há DAE para ser impresso com os dados informado.!"));
}

TEST_F(ListaDeDae, theConsigneeAndItsRootAreBoundValues)
{
    auto t = tela(3, 0);
    t->ComboBox_TipoDeRelatorio->setCurrentIndex(1);
    t->selecionaCliente = [](QString &razao, QString &cnpj) {
        razao = listaS("DESTINATARIO DEMO");
        cnpj = listaS("33.445.566/0001-86");
    };
    t->TipoDeRelatorioChange();
    EXPECT_EQ(t->MaskEdit_Cnpj->text(), listaS("33.445.566/0001-86"));
    auto d = t->MontaRelatorio();
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(valoresDosDae(*d), (QStringList{listaS("18,40"), listaS("25,29"), listaS("5,00")})) << "only that consignee";
    // the root takes the consignee's other branch too, whose CT-e has no invoice: its line stays
    t->CheckBox_Base->setChecked(true);
    d = t->MontaRelatorio();
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(valoresDosDae(*d), (QStringList{listaS("18,40"), listaS("25,29"), listaS("5,00"), listaS("7,25")}));
    const QStringList textos = d->pages.value(0).texts();
    EXPECT_TRUE(textos.contains(listaS("Base de CNPJ 33.445.566")));
    EXPECT_TRUE(textos.contains(listaS("AAA FILIAL DO DESTINATARIO")));
    EXPECT_TRUE(textos.contains(listaS("REGISTROS")));
    EXPECT_EQ(textos.value(textos.indexOf(listaS("REGISTROS")) + 1), listaS("4"));
    EXPECT_TRUE(textos.contains(listaS("R$ 55,94"))) << textos.join(u'|').toStdString();

    // a quote in the typed CNPJ is a value: the statement stays the one of its form
    SelecaoDaListaDeDae s = t->selecao();
    s.cnpj = listaS("33.445.566/0001-86' or '1'='1");
    const shell::ConsultaDoRelatorio q = consultaDaListaDeDae(s);
    EXPECT_EQ(q.sql, listaDeDae(SituacaoDaLista::Todas, false, DestinatarioDaLista::MesmaBase));
    s.base = false;
    const shell::ConsultaDoRelatorio um = consultaDaListaDeDae(s);
    EXPECT_EQ(data::paramValue(um.params, QLatin1StringView("CnpjDestinatario")).toString(), s.cnpj);
    EXPECT_EQ(data::paramValue(q.params, QLatin1StringView("CnpjBase")).toString(), listaS("33.445.566"));
    {
        const shell::ConsultaDoRelatorio &c = um;
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QLatin1String(ProviderDae));
        ds.setCommandText(c.sql);
        for (const data::Param &p : c.params)
            ds.setParam(p.name, p.value);
        ds.open();
        EXPECT_TRUE(ds.isEmpty()) << "selects nothing";
    }
}

}  // namespace

// The customer-service screen's two CT-e screens in the demo session, for a row read from the
// demo database's CT-e bills: opened by name with the installed row and by their openers, the
// letter recorded in the bill's history, the DACTE of a CT-e awaiting print refused.
#include "appserver/db/Database.h"
#include "cte/CartaCorrecao.h"
#include "cte/LinhaDoAtendimento.h"
#include "cte/OutrasFuncoesCTe.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Telas.h"
#include "freight/telas/Telas.h"
#include "shell/Menu.h"
#include "shell/ConsultaComum.h"
#include "shell/Padrao.h"
#include "apps/tests/SessaoDoDemo.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// The demo's authorised CT-e still awaiting print, with its freight payer, as the
// customer-service list shows it.
cte::DadosDoAtendimento linhaDoDemo(db::Connection &c)
{
    const data::DataPacket p = c.query(QStringLiteral(
        "Select C.FilialLancamento, C.Controle, C.Conhecimento, C.DataDeEmissao, C.DACTE, C.VersaoManualCTe, C.CodigoDoErroCte, "
        "C.SituacaoDaImpressaoDoCtrc, C.CnpjResponsavelPeloFrete, T.RazaoSocial, T.TipoDeEndereco, T.Endereco, T.Numero, T.Bairro, "
        "T.Cidade, T.Uf, T.Inscricao from CONHECIMENTO C left join CLIENTE T on (T.Cnpj=C.CnpjResponsavelPeloFrete) "
        "where C.FilialLancamento='01' and C.Controle='000000009005'"));
    cte::DadosDoAtendimento d;
    if (p.rows.isEmpty())
        return d;
    const data::Row &r = p.rows.first();
    auto t = [&r](int i) { return r.value(i).toString().trimmed(); };
    d.FilialLancamento = t(0);
    d.Controle = t(1);
    d.Conhecimento = t(2);
    d.DataDeEmissao = r.value(3).toDateTime().date();
    d.DACTE = t(4);
    d.VersaoManualCTe = t(5);
    d.CodigoDoErroCte = t(6);
    d.SituacaoDaImpressaoDoCtrc = t(7);
    d.CnpjResponsavelPeloFrete = t(8);
    d.RazaoSocialTom = t(9);
    d.TipoDeEnderecoTom = t(10);
    d.EnderecoTom = t(11);
    d.NumeroTom = t(12);
    d.BairroTom = t(13);
    d.CidadeTom = t(14);
    d.UfTom = t(15);
    d.InscricaoTom = t(16);
    return d;
}

} // namespace

TEST(AtendimentoCTe, theDemoSessionOpensTheLetterAndTheOtherFunctionsForAnAuthorisedBill)
{
    test::ServerFixture f;
    test::abreSessaoDoDemo(f);
    ui::RecordingMessageSink sink;
    cte::LinhaFixaDoAtendimento linha(linhaDoDemo(*f.connection()));
    ASSERT_EQ(linha.dados->CodigoDoErroCte, QStringLiteral("100"));
    ASSERT_FALSE(linha.dados->RazaoSocialTom.isEmpty());

    // by name, for the row the customer-service screen installed
    cte::setLinhaDoAtendimento(&linha);
    std::unique_ptr<QWidget> porNome(ui::createScreen(QStringLiteral("TForm_CartaCorrecao")));
    cte::setLinhaDoAtendimento(nullptr);
    auto *carta = qobject_cast<cte::TForm_CartaCorrecao *>(porNome.get());
    ASSERT_NE(carta, nullptr);
    carta->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(carta->Edit_RespFrete->text().contains(linha.dados->RazaoSocialTom));
    ASSERT_TRUE(ui::isScreenRegistered(QStringLiteral("TForm_OutrasFuncoesCTe")));

    // the opener: the letter saved into the demo bill's history
    cte::TForm_CartaCorrecao *aberta = cte::AbreCartaCorrecao(linha, &f.broker(remote::identity::Operacional));
    ASSERT_NE(aberta, nullptr);
    aberta->caixa(7)->setChecked(true);
    aberta->editor(7)->setText(QStringLiteral("PRESTACAO DE SERVICO"));
    EXPECT_TRUE(aberta->Salvar()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(f.connection()
                  ->scalar(QStringLiteral("Select count(*) from ConhecimentoHistoricoNova where FilialLancamento='01' and "
                                          "Controle='000000009005' and Usuario='MASTER'"))
                  .toInt(),
              1);
    delete aberta;

    // the other functions, modal: the CT-e awaits print, so its DACTE is refused
    sink.clear();
    int abertas = 0;
    ui::ScopedModalRunner r([&](QDialog &d) {
        if (auto *t = qobject_cast<cte::TForm_OutrasFuncoesCTe *>(&d)) {
            ++abertas;
            t->Button_Visualizar->click();
        }
        return int(QDialog::Rejected);
    });
    cte::AbreOutrasFuncoesCTe(linha, &f.broker(remote::identity::Operacional));
    EXPECT_EQ(abertas, 1);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Você não pode imprimir este CT-e...\rMotivo! Este CT-e ainda não foi "
                                                         "impresso pelo setor Operacional...")});
}

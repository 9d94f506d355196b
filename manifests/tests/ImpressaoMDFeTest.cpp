// The MDF-e print screen and its three-document dialog on the seeded trip of the sending fixture,
// authorised by the fake tax authority: the blocks' availability by status and contract, the
// copies handed to the manifest dispatcher and the DAMDFE, the copy check, the destinations a
// user's rights allow, and the searches (the whole final day; the trip search's columns).
#include "manifests/mdfe/ImpressaoMDFe.h"
#include "manifests/tests/EnvioDeMDFeFixture.h"

#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

using manifests::mdfe::TForm_ImpressaoMDFe;
using manifests::mdfe::TForm_ImprimeManifestoMDFeCartaFrete;

namespace {

struct ChamadaDoDespacho {
    QString filial, viagem, serie, manifesto, formulario, contrato;
    bool video = false;
    int copias = -1, copiasDoContrato = -1;
};

class ImpressaoMDFe : public EnvioDeMDFe {
protected:
    void TearDown() override
    {
        delete impressao;
        manifests::printouts::LiberaForm_ImpressaoViagem();
        shell::dmConexao().ConnectionBroker_Operacional->setConnection(nullptr);
        shell::dmConexao().ConnectionBroker_OperacionalCadastro->setConnection(nullptr);
        EnvioDeMDFe::TearDown();
    }
    void abreImpressao()
    {
        // the dispatcher reads the manifest through the module's own connection
        shell::dmConexao().ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        shell::dmConexao().ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        impressao = new TForm_ImpressaoMDFe(&f->broker(remote::identity::Operacional));
        impressao->DateTimePicker_Inicio->setDate(QDate(2026, 12, 17));
        impressao->DateTimePicker_Fim->setDate(QDate(2026, 12, 17));
    }
    // Opens the dialog on the selected row; `age` acts on it with the dispatcher recorded.
    int abreDialogo(const std::function<void(TForm_ImprimeManifestoMDFeCartaFrete &)> &age)
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto *dialogo = qobject_cast<TForm_ImprimeManifestoMDFeCartaFrete *>(&d);
            if (!dialogo)
                return 0;
            dialogo->imprimeManifesto = [this, real = dialogo->imprimeManifesto](
                                            const QString &fi, const QString &vi, const QString &se, const QString &ma, bool video,
                                            const QString &fo, const QString &co, bool, int n, int nc) {
                chamadas.append({fi, vi, se, ma, fo, co, video, n, nc});
                real(fi, vi, se, ma, video, fo, co, false, n, nc);
            };
            age(*dialogo);
            return 0;
        });
        impressao->Imprimir();
        return runner.calls();
    }
    TForm_ImpressaoMDFe *impressao = nullptr;
    QList<ChamadaDoDespacho> chamadas;
};

TEST_F(ImpressaoMDFe, theBlocksFollowTheMDFeStatusAndTheContract)
{

    sefaz.setPendingQueries(0);
    abre();
    tela->Enviar();
    ASSERT_EQ(valor("CodigoDoErroMDFe"), "100");
    struct Caso {
        const char *status, *filialContrato;
        bool mdfe, contrato;
    };
    // "101" is unavailable although the manifest's situation is not "CANCELADO"
    const Caso casos[] = {{"100", "01", true, true}, {"135", "", true, false}, {"101", "", false, false}, {"204", "01", false, true}};
    for (const Caso &k : casos) {
        b->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe=:C"), {data::Param{QStringLiteral("C"), QLatin1String(k.status)}});
        b->exec(QStringLiteral("UPDATE Viagem SET FilialContrato=:F"), {data::Param{QStringLiteral("F"), QLatin1String(k.filialContrato)}});
        delete impressao;
        abreImpressao();
        impressao->Pesquisar();
        ASSERT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 1) << k.status << mensagens.texts().join(u'\n').toStdString();
        bool visto = false;
        EXPECT_EQ(abreDialogo([&](TForm_ImprimeManifestoMDFeCartaFrete &d) {
                      visto = true;
                      EXPECT_EQ(d.RzSpinner_CopiasMDFe->isEnabled(), k.mdfe) << k.status;
                      EXPECT_EQ(d.RzSpinner_CopiasMDFe->value(), k.mdfe ? 1 : 0) << k.status;
                      EXPECT_EQ(d.Label_StatusMDFe->text().endsWith(QString::fromUtf8("Não Disponível")), !k.mdfe) << k.status;
                      EXPECT_EQ(d.RzSpinner_CopiasContrato->value(), k.contrato ? 1 : 0) << k.status;
                      EXPECT_EQ(d.RzSpinner_CopiasDoManifesto->value(), 1) << k.status;
                  }),
                  1);
        EXPECT_TRUE(visto) << k.status;
    }
}

TEST_F(ImpressaoMDFe, copiesGoToTheDispatcherAndTheDamdfe)
{
    sefaz.setPendingQueries(0);
    abre();
    tela->Enviar();
    ASSERT_EQ(valor("CodigoDoErroMDFe"), "100");
    abreImpressao();
    impressao->Pesquisar();
    ASSERT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 1);

    // every counter at 0: the error, nothing printed
    paginasDoDamdfe = 0;
    mensagens.clear();
    abreDialogo([](TForm_ImprimeManifestoMDFeCartaFrete &d) {
        d.RzSpinner_CopiasDoManifesto->setValue(0);
        d.RzSpinner_CopiasMDFe->setValue(0);
        d.RzSpinner_CopiasContrato->setValue(0);
        d.Imprimir();
    });
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(paginasDoDamdfe, 0);
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages.first().text, QString::fromUtf8("indique a quantidade de cópias em pelo menos um dos itens!"));
    EXPECT_EQ(mensagens.messages.first().icon, ui::MessageIcon::Error);

    // only the MDF-e counter: the dispatcher is still called, with both its counts at 0, and
    // prints nothing; then the DAMDFE of the manifest is shown
    abreDialogo([](TForm_ImprimeManifestoMDFeCartaFrete &d) {
        d.RzSpinner_CopiasDoManifesto->setValue(0);
        d.RzSpinner_CopiasContrato->setValue(0);
        d.RadioButton_Video->setChecked(true);
        d.Imprimir();
    });
    ASSERT_EQ(chamadas.size(), 1);
    const ChamadaDoDespacho &c = chamadas.first();
    EXPECT_EQ(c.filial, "01");
    EXPECT_EQ(c.viagem, "00000005");
    EXPECT_EQ(c.serie, "MDFe");
    EXPECT_EQ(c.manifesto, "00000009");
    EXPECT_EQ(c.formulario, "9999");
    EXPECT_EQ(c.contrato, "9999");
    EXPECT_TRUE(c.video);
    EXPECT_EQ(c.copias, 0);
    EXPECT_EQ(c.copiasDoContrato, 0);
    EXPECT_GE(paginasDoDamdfe, 1) << mensagens.texts().join(u'\n').toStdString();
}

TEST_F(ImpressaoMDFe, searchesAndTheDestinationsARankAllows)
{
    // a trip stamped late on the final day is found
    exec("UPDATE Viagem SET Emissao=:E", {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(22, 15)),
                                                       data::FieldType::DateTime}});
    exec("UPDATE ViagemManifesto SET CodigoDoErroMDFe='100'");
    shell::Config().Login = QStringLiteral("OPERADOR");
    shell::Config().Nivel = QStringLiteral("1");
    abreImpressao();
    impressao->Pesquisar();
    EXPECT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 1);
    if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty()) {
        impressao->show();
        QApplication::processEvents();
        impressao->grab().save(QDir(pasta).filePath(QStringLiteral("impressao-mdfe.png")));
        TForm_ImprimeManifestoMDFeCartaFrete dialogo(*impressao);
        dialogo.show();
        QApplication::processEvents();
        dialogo.grab().save(QDir(pasta).filePath(QStringLiteral("dialogo-mdfe.png")));
    }

    // an ordinary user choosing another origin is offered only his own branch
    const int outra = impressao->ComboBox_Origem->findText(QStringLiteral("02"), Qt::MatchStartsWith);
    ASSERT_GT(outra, 0);
    impressao->ComboBox_Origem->setCurrentIndex(outra);
    impressao->OrigemChange();
    impressao->OrigemExit();
    ASSERT_EQ(impressao->ComboBox_Destino->count(), 1);
    EXPECT_TRUE(impressao->ComboBox_Destino->itemText(0).startsWith(QStringLiteral("01-")));

    // the trip search gives the period search's columns: the driver and the trip's contract
    exec("UPDATE Viagem SET FilialContrato='01'");
    impressao->CheckBox_Viagem->setChecked(true);
    impressao->Edit_Viagem->setText(QStringLiteral("5"));
    impressao->PesquisarViagem();
    ASSERT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 1);
    EXPECT_EQ(impressao->Edit_Viagem->text(), "00000005");
    EXPECT_EQ(impressao->campo("Nome"), "JOAO MOTORISTA");
    EXPECT_EQ(impressao->campo("FilialContrato"), "01");

    // a cancelled manifest never reaches the dialog
    exec("UPDATE ViagemManifesto SET Situacao='CANCELADO'");
    impressao->PesquisarViagem();
    mensagens.clear();
    EXPECT_EQ(abreDialogo([](TForm_ImprimeManifestoMDFeCartaFrete &) {}), 0);
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, "Manifesto Cancelado!");
}

} // namespace

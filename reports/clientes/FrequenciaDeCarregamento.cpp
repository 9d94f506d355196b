/*
 * Asks the server for the clients that paid freight in a period and prints them as a fixed-width
 * text listing. Imprimir reads the screen's fields twice over: into a struct of choices that the
 * page heading shows, and into a map of options that selects the rows on the server. The rows then
 * go to imprimeFrequenciaDeCarregamento, which knows nothing of the screen and receives the
 * server's date and the progress step as functions. The combo boxes are filled when the screen is
 * built, and the texts put in them there are later cut by position, so both ends must agree on
 * their format.
 */
#include "reports/clientes/FrequenciaDeCarregamento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Pagina.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Privilegio.h"
#include "shell/Validacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

namespace cv::reports {

// The 156 columns are also the length of the ruler and the limit of the freight column in the
// layout below; the three change together.
print::TextSettings folhaDaFrequencia() { return folhaGerencial(print::Pitch::S17cpp, 156, QString::fromUtf8("Relatório de Frequencia de Carregamento"), print::PrinterModel::Epson, false); }

// Needs a job already open. It asks dataDoServidor for the date once per page and calls passo,
// when there is one, once per row. With no rows it would still print a heading and the closing
// ruler.
void imprimeFrequenciaDeCarregamento(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial,
                                     const EscolhasDaFrequencia &e, const std::function<QDate()> &dataDoServidor,
                                     const std::function<void()> &passo)
{
    // Columns are found by name once, so the order of the fields in the packet does not matter.
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int iFilial = i("FilialLancamento"), iCnpj = i("Cnpj"), iRazao = i("RazaoSocial"), iCadastro = i("Cadastro"), iCidade = i("Cidade"),
              iUf = i("Uf"), iAtivo = i("Ativo"), iVendedor = i("Vendedor"), iNomeVendedor = i("NomeVendedor"), iNome = i("Nome"),
              iContato = i("Contato"), iFrete = i("FreteTotal");
    // A negative index, for a column that is not in the packet, reads as empty text instead of
    // reaching the row.
    const auto txt = [](const data::Row &r, int k) { return k < 0 ? QString() : r.value(k).toString(); };
    const QString regua(156, u'-');
    int linha = 8;
    bool primeira = true;
    // Starts a page and puts linha back to 8, the first line under the heading. The flag primeira
    // keeps the first call from asking for a new page and leaving a blank sheet in front.
    const auto cabecalho = [&] {
        if (!primeira)
            job.newPage();
        primeira = false;
        job.print(1, 1, razaoSocial);
        job.print(1, 135, QStringLiteral("Impresso em ") + text::dateToStr(dataDoServidor()));
        job.print(2, 60, QString::fromUtf8("RELATÓRIO DE FREQUENCIA CARREGAMENTO"));
        job.print(3, 1, QStringLiteral("PERIODO APURADO DE ") + text::dateToStr(e.inicio.date()) + QString::fromUtf8(" ATÉ ") +
                            text::dateToStr(e.fim.date()));
        // the seller goes where the separator of line 5 leaves it readable
        if (!e.vendedor.isEmpty())
            job.print(3, 80, QStringLiteral("VENDEDOR ") + e.vendedor.trimmed());
        job.print(4, 1, QStringLiteral("CONTATO SELECIONADO ") + e.contato.trimmed());
        job.print(4, 60, QStringLiteral("INDEXADO POR ") + e.ordem.trimmed());
        job.print(5, 1, regua);
        job.print(6, 1, QString::fromUtf8("FL  CNPJ                RAZÃO SOCIAL                     CADASTRO    CIDADE                UF  ATV  "
                                          "VENDEDOR              CONTATO                      FRETE"));
        job.print(7, 1, regua);
        linha = 8;
    };
    cabecalho();
    for (qsizetype k = 0; k < linhas.rows.size(); ++k) {
        const data::Row &r = linhas.rows[k];
        if (linha >= 59)
            cabecalho();
        // Calling an empty std::function throws, and passo is empty by default.
        if (passo)
            passo();
        const QString cnpj = txt(r, iCnpj).trimmed();
        job.print(linha, 1, txt(r, iFilial));
        // The mark ends before column 5, so it sits in column 4, next to the number and clear of
        // the branch in column 1.
        if (e.marcaCnpjErrado && !shell::ValidaCnpjCpf(cnpj))
            job.printRight(linha, 5, QStringLiteral("*"), print::RightEdge::EndsBefore);
        job.print(linha, 5, cnpj);
        // Texts are cut to stay within their columns: 30 characters from column 25 end at 54,
        // before the date at 58, and the city's 20 from column 70 end at 89, before the state at
        // 92.
        job.print(linha, 25, txt(r, iRazao).left(30));
        job.print(linha, 58, text::dateToStr(r.value(iCadastro).toDateTime().date()));
        job.print(linha, 70, txt(r, iCidade).left(20));
        job.print(linha, 92, txt(r, iUf));
        job.print(linha, 96, txt(r, iAtivo));
        // Without this test, a client with no seller would show a lone hyphen.
        if (!txt(r, iVendedor).trimmed().isEmpty())
            job.print(linha, 101, txt(r, iVendedor) + u'-' + txt(r, iNomeVendedor).left(16).trimmed());
        // At most 13 + 1 + 10 = 24 characters, columns 123 to 146, which leaves 147 blank before a
        // freight of the mask's nine characters.
        job.print(linha, 123, shell::TiraEspacosADireita(txt(r, iNome).left(13)) + u' ' + shell::TiraEspacosADireita(txt(r, iContato).left(10)));
        // Trimmed and then set against the right edge, so the amounts line up on their last digit
        // in column 156; a text of seven characters takes columns 150 to 156.
        job.printRight(linha, 157, print::maskedNumber(QStringLiteral("#####0.00"), r.value(iFrete).toDouble()).trimmed(),
                       print::RightEdge::EndsBefore);
        ++linha;
    }
    job.print(linha, 1, regua);
}

// A null licenca falls back to the application's licence broker. The header declares m_broker
// before m_fonte, and members are initialised in that order, so the source receives a broker that
// is already set.
TForm_RelatorioClientesAciduo::TForm_RelatorioClientesAciduo(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioClientesAciduo"),
                             QString::fromUtf8("Relatório de Frequencia de Carregamento de Clientes"), parent, {}),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Clientes"))
{
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    auto *periodo = linhaDoPeriodo(this, DateTimePicker_Inicio, DateTimePicker_Fim, QString::fromUtf8("até"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Contato = new QComboBox(this);
    ComboBox_Contato->setObjectName(QStringLiteral("ComboBox_Contato"));
    CheckBox_Vendedor = new QCheckBox(QStringLiteral("Filtrar por Vendedor"), this);
    CheckBox_Vendedor->setObjectName(QStringLiteral("CheckBox_Vendedor"));
    ComboBox_Vendedor = new QComboBox(this);
    ComboBox_Vendedor->setObjectName(QStringLiteral("ComboBox_Vendedor"));
    // The seller list starts disabled to match the unticked box; from then on the toggled signal
    // keeps the two together.
    ComboBox_Vendedor->setEnabled(false);
    connect(CheckBox_Vendedor, &QCheckBox::toggled, ComboBox_Vendedor, &QWidget::setEnabled);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // The choices come from the server module's own list, and the chosen text goes back to it as
    // Ordem, so they should not be retyped or translated here.
    for (const char *o : server::OrdensDaFrequencia)
        ComboBox_Ordem->addItem(QString::fromUtf8(o));
    CheckBox_CnpjErrado = new QCheckBox(QStringLiteral("(*) para CNPJ/CPF Errado"), this);
    CheckBox_CnpjErrado->setObjectName(QStringLiteral("CheckBox_CnpjErrado"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    criterios()->addRow(QString::fromUtf8("Período de"), periodo);
    criterios()->addRow(QStringLiteral("Emitidos em "), ComboBox_Filial);
    criterios()->addRow(QStringLiteral("Imprimir Contato"), ComboBox_Contato);
    criterios()->addRow(CheckBox_Vendedor, ComboBox_Vendedor);
    criterios()->addRow(QStringLiteral("Ordernar por"), ComboBox_Ordem);
    criterios()->addRow(QString(), CheckBox_CnpjErrado);
    raiz()->addWidget(ProgressBar1);
    // The lists need the server. If a call fails, the message is shown and the screen still opens,
    // with the lists after the failure left empty.
    try {
        preencheFiliais(ComboBox_Filial, m_broker, true, true, QStringLiteral("TODAS"));
        for (const data::Row &r : leRelatorioAuxiliar(m_broker, QStringLiteral("TiposDeContato")).rows)
            ComboBox_Contato->addItem(r.value(0).toString());
        // Three fields joined by hyphens. Imprimir takes the characters 3 to 5 of this text as the
        // seller's code, so the first field must be two characters long: 01-123-NOME gives 123.
        for (const data::Row &r : leRelatorioAuxiliar(m_broker, QStringLiteral("Vendedores")).rows)
            ComboBox_Vendedor->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed() + u'-' +
                                       r.value(2).toString().trimmed());
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

// Defined here because the header only forward-declares FonteDoRelatorio, and a unique_ptr needs
// the complete type to delete it.
TForm_RelatorioClientesAciduo::~TForm_RelatorioClientesAciduo() = default;

// Goes straight to QWidget, past the key handling of the base screen.
void TForm_RelatorioClientesAciduo::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

// Collects the choices, runs the query and prints. A RemoteError from the query or from the layout
// ends in a message, and the screen stays open.
void TForm_RelatorioClientesAciduo::Imprimir()
{
    EscolhasDaFrequencia e;
    // the pickers' date and time, as they stand
    e.inicio = DateTimePicker_Inicio->date().startOfDay();
    e.fim = DateTimePicker_Fim->date().startOfDay();
    e.contato = ComboBox_Contato->currentText();
    e.ordem = ComboBox_Ordem->currentText();
    e.marcaCnpjErrado = CheckBox_CnpjErrado->isChecked();
    // Filial and Vendedor are added below only when a filter is chosen; a key left out means no
    // restriction was asked for.
    QVariantMap opcoes{{QStringLiteral("Inicio"), e.inicio},
                       {QStringLiteral("Fim"), e.fim},
                       {QStringLiteral("TipoDeContato"), e.contato.trimmed()},
                       {QStringLiteral("Ordem"), e.ordem}};
    // The branch code is the first two characters of the item.
    if (ComboBox_Filial->currentText() != QLatin1String("TODAS"))
        opcoes.insert(QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2));
    // With the box unticked e.vendedor stays empty, and the heading then leaves out its VENDEDOR
    // text.
    if (CheckBox_Vendedor->isChecked()) {
        e.vendedor = ComboBox_Vendedor->currentText();
        opcoes.insert(QStringLiteral("Vendedor"), e.vendedor.mid(3, 3));
    }
    ProgressBar1->setValue(0);
    try {
        const data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("ClientesAciduo"), opcoes, QStringLiteral("Aguarde! Pesquisando Clientes")).data();
        // Tested before the job exists, so an empty period gives a message and no printout.
        if (linhas.rows.isEmpty()) {
            semResultado(QString::fromUtf8("Não há Movimento para o Período Informado"));
            return;
        }
        const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
        print::TextJob job(folhaDaFrequencia());
        job.open();
        // When setup returns false the job is abandoned before anything is laid out.
        if (!job.setup()) {
            job.abandon();
            return;
        }
        // The date comes from the server, not the workstation, and is asked for again at each page
        // heading.
        imprimeFrequenciaDeCarregamento(job, linhas, shell::Config().RazaoSocial, e,
                                        [this] { return dataHoraDoServidor(m_broker).date(); }, passo);
        job.close();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports

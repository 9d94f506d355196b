/*
 * Builds the damage report from criteria the user picks on screen. The constructor creates the
 * criteria widgets, and filtros() copies their state, with the company's data from the
 * configuration, into one FiltrosDeAvarias. MontaRelatorio() has consultaDeAvarias turn that copy
 * into SQL and parameters, runs the query over m_licenca, and turns each row into a LinhaDeAvaria
 * for relatorioDeAvarias to lay out. The optional client filter has its own path: the check box
 * opens a look-up, whose result fills the CNPJ field and the name label that filtros() reads.
 */
#include "service/AvariaRelatorio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "service/Consultas.h"
#include "service/Textos.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv::service {

namespace {

// A missing column and a null value both give an invalid QDateTime, so the caller cannot tell them
// apart.
QDateTime momento(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f && !f->isNull() ? f->asDateTime() : QDateTime();
}
// A missing column yields an empty string, and padding around the stored text is trimmed.
QString textoDaAvaria(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

} // namespace

TForm_AvariaRelatorio::TForm_AvariaRelatorio(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(u8("Form_AvariaRelatorio"), u8("Relatório de Avarias"), parent), m_licenca(shell::brokerDaTela(licenca, u8("Licenca")))
{
    // Held in a replaceable function so the dialog can be swapped; it returns the chosen CNPJ, and
    // PesquisaCliente() takes an empty result as a cancel.
    consultaCliente = [] { return shell::ConsultaClienteBasica(u8("RAZAO SOCIAL"), QString(), u8("Pesquisa de Clientes")); };
    // Adds the row to the form at once, so the order of the calls below is the order on screen.
    const auto lista = [&](const char *nome, const char *rotulo) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        criterios()->addRow(u8(rotulo), c);
        return c;
    };
    ComboBox_AvariaEmitida = lista("ComboBox_AvariaEmitida", "Avaria Emitida");
    ComboBox_CTeEmitido = lista("ComboBox_CTeEmitido", "CT-e Emitido");
    // "TODAS" goes in first, so it is the initial selection. A branch with Filial "01" and Sigla
    // "ABC" is listed as "01 ABC", and filtros() passes on that whole text, not just the code.
    for (QComboBox *c : {ComboBox_AvariaEmitida, ComboBox_CTeEmitido}) {
        c->addItem(u8("TODAS"));
        for (const data::Row &r : registers::consulta(m_licenca, u8("Select Filial, Sigla From FILIAL where Filial<>'FR' Order by Filial")).rows)
            c->addItem(r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed());
    }
    m_painel = new shell::PainelDePesquisa(this);
    QWidget *periodo = m_painel->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", u8("até"));
    criterios()->addRow(u8("Período de"), periodo);
    ComboBox_Situacao = lista("ComboBox_Situacao", "Situação");
    ComboBox_Situacao->addItems({u8("TODAS"), u8("ABERTA"), u8("AGUARDANDO PAGAMENTO"), u8("PAGAMENTO EFETUADO")});
    auto *ind = new QWidget(this);
    auto *h = new QHBoxLayout(ind);
    h->setContentsMargins(0, 0, 0, 0);
    CheckBox_EspecificarIndenizado = new QCheckBox(u8("Especificar Indenizado"), ind);
    CheckBox_EspecificarIndenizado->setObjectName(u8("CheckBox_EspecificarIndenizado"));
    Edit_Cnpj = new QLineEdit(ind);
    Edit_Cnpj->setObjectName(u8("Edit_Cnpj"));
    Button_PesquisaCliente = new QPushButton(u8("..."), ind);
    Button_PesquisaCliente->setObjectName(u8("Button_PesquisaCliente"));
    Button_PesquisaCliente->setToolTip(u8("Pesquisa de Clientes"));
    Label_RazaoSocial = new QLabel(ind);
    Label_RazaoSocial->setObjectName(u8("Label_RazaoSocial"));
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox_EspecificarIndenizado, Edit_Cnpj, Button_PesquisaCliente, Label_RazaoSocial})
        h->addWidget(w);
    h->addStretch();
    criterios()->addRow(QString(), ind);
    // Hidden at the start to match the unchecked box.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, Button_PesquisaCliente, Label_RazaoSocial})
        w->setVisible(false);
    // clicked fires only on user action, so the setChecked(false) in PesquisaCliente() does not
    // call this slot again; toggled would.
    connect(CheckBox_EspecificarIndenizado, &QCheckBox::clicked, this, &TForm_AvariaRelatorio::EspecificarIndenizadoClick);
    connect(Button_PesquisaCliente, &QPushButton::clicked, this, &TForm_AvariaRelatorio::PesquisaCliente);
}

// Unchecking only hides the fields. The CNPJ text stays and filtros() still copies it, with
// especificarIndenizado false.
void TForm_AvariaRelatorio::EspecificarIndenizadoClick()
{
    const bool marcado = CheckBox_EspecificarIndenizado->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, Button_PesquisaCliente, Label_RazaoSocial})
        w->setVisible(marcado);
    if (marcado)
        PesquisaCliente();
}

// A cancelled look-up unchecks the box too, so no hidden filter on an empty CNPJ is left behind.
void TForm_AvariaRelatorio::PesquisaCliente()
{
    // Calling an empty std::function would throw, so an unset look-up counts as cancelled.
    const QString cnpj = consultaCliente ? consultaCliente() : QString();
    if (cnpj.trimmed().isEmpty()) {
        CheckBox_EspecificarIndenizado->setChecked(false);
        for (QWidget *w : std::initializer_list<QWidget *>{Edit_Cnpj, Button_PesquisaCliente, Label_RazaoSocial})
            w->setVisible(false);
        return;
    }
    const data::DataPacket r = registers::consulta(m_licenca,
                                                   u8("Select Cnpj, Inscricao, RazaoSocial,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep From "
                                                      "CLIENTE where Cnpj=:P0"),
                                                   {data::Param{u8("P0"), cnpj}});
    Edit_Cnpj->setText(cnpj.trimmed());
    // Column 2, counted from zero, is RazaoSocial. With no row found the label is cleared, so an
    // earlier client's name does not stay beside the new CNPJ.
    Label_RazaoSocial->setText(r.rows.isEmpty() ? QString() : r.rows.first().value(2).toString().trimmed());
}

FiltrosDeAvarias TForm_AvariaRelatorio::filtros() const
{
    const shell::TConfig &cfg = shell::Config();
    FiltrosDeAvarias f;
    f.empresa = cfg.RazaoSocial;
    f.tipoDeEndereco = cfg.TipoDeEndereco;
    f.endereco = cfg.Endereco;
    f.numero = cfg.Numero;
    f.cidade = cfg.Cidade;
    f.uf = cfg.Uf;
    f.avariaEmitida = ComboBox_AvariaEmitida->currentText();
    f.cteEmitido = ComboBox_CTeEmitido->currentText();
    f.situacao = ComboBox_Situacao->currentText();
    f.inicio = m_painel->inicio->date();
    f.fim = m_painel->fim->date();
    f.especificarIndenizado = CheckBox_EspecificarIndenizado->isChecked();
    f.cnpjIndenizado = Edit_Cnpj->text();
    f.nomeDoIndenizado = Label_RazaoSocial->text();
    f.impressoEm = QDateTime::currentDateTime();
    return f;
}

// Returns no document when the query finds nothing, after telling the user through semResultado().
std::optional<print::PageDocument> TForm_AvariaRelatorio::MontaRelatorio()
{
    // Read once and used for both the query and the layout, so the printed criteria match the
    // rows.
    const FiltrosDeAvarias f = filtros();
    const ConsultaDeAvarias q = consultaDeAvarias(f);
    data::ClientDataSet ds;
    shell::preparaConsulta(ds, m_licenca, {q.sql, q.params});
    abreSobEspera(ds, u8("Aguarde! Pesquisando Avarias"));
    if (ds.isEmpty()) {
        semResultado(u8("Sem Movimento para os dados informado"));
        return std::nullopt;
    }
    QList<LinhaDeAvaria> linhas;
    // The values fill LinhaDeAvaria by position. Many neighbours are strings, so a swapped pair
    // would still compile and print under the wrong heading; keep this order in step with the
    // struct.
    for (ds.first(); !ds.eof(); ds.next())
        linhas.append({textoDaAvaria(ds, "Filial"), textoDaAvaria(ds, "Sigla"), textoDaAvaria(ds, "Lancamento"), textoDaAvaria(ds, "Controle"), textoDaAvaria(ds, "Conhecimento"),
                       textoDaAvaria(ds, "RazaoSocial"), textoDaAvaria(ds, "NotaFiscal"), textoDaAvaria(ds, "TipoDeAvaria"), textoDaAvaria(ds, "DescricaoMercadoriaIndenizada"),
                       momento(ds, "Emissao"), momento(ds, "Pagamento"), ds.fieldByName(u8("VolumesAvariados"))->value().toInt(),
                       ds.fieldByName(u8("ValorDaIndenizacao"))->value().toDouble()});
    return relatorioDeAvarias(linhas, f);
}

} // namespace cv::service

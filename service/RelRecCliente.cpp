/*
 * Builds the criteria rows of the complaint report and turns the user's choices into a printed
 * document. The constructor fills the branch list, hides the dependent rows and reads the server's
 * date; TiposChange and ClienteChange then show the row the chosen mode needs and load its list or
 * open the client look-up. MontaRelatorio takes the choices through filtros(), gets both
 * statements from consultasDeReclamacoes, and runs the summary only when the detail has rows. The
 * rows are copied into plain structs before relatorioDeReclamacoes draws them. The mode combos are
 * read by index, so the order of their items is part of the logic.
 */
#include "service/RelRecCliente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "registers/Comum.h"
#include "service/Consultas.h"
#include "service/Textos.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace cv::service {

namespace {

// A column the result does not have reads as empty text instead of failing, so its cell in the
// report is blank.
QString campoDoRelatorio(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}
// An invalid QDateTime stands for a missing column and for a null value alike. The report tests
// isValid(): an open complaint has no conclusion printed and its days run to the reference date.
QDateTime dataDoRelatorio(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f && !f->isNull() ? f->asDateTime() : QDateTime();
}

} // namespace

TForm_RelRecCliente::TForm_RelRecCliente(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(u8("Form_RelRecCliente"), u8("Relatório de Reclamação de Cliente"),
                      shell::BarraDoRelatorio::doTopo(u8("Imprimir"), false, u8("Imprimir Nota Fiscal de Serviço"), false), parent),
      m_licenca(shell::brokerDaTela(licenca, u8("Licenca")))
{
    // The look-up is a replaceable function, so ConsultaCliente can get a CNPJ without opening the
    // dialog; it also copes with the function being unset.
    consultaCliente = [] { return shell::ConsultaClienteBasica(u8("RAZAO SOCIAL"), QString(), u8("Consulta de Clientes")); };
    const auto lista = [&](const char *nome, const char *rotulo) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        criterios()->addRow(u8(rotulo), c);
        return c;
    };
    ComboBox_Filial = lista("ComboBox_Filial", "Filial");
    // "Todas" has to stay the first item: filtros() takes index 0 as no branch condition.
    ComboBox_Filial->addItem(u8("Todas"));
    // Items read "code-name" and filtros() cuts the first two characters back out, so "01-MATRIZ"
    // filters by "01". The code must therefore come first and be two characters long.
    for (const data::Row &r : registers::consulta(m_licenca, QLatin1String(consultas::Filiais), {data::Param{u8("P0"), u8("FR")}}).rows)
        ComboBox_Filial->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    ComboBox_Tipos = lista("ComboBox_Tipos", "Tipo de Reclamação");
    // TiposChange and filtros() test these positions: 0 is no condition, 1 the kind list, 2 the
    // single complaint type. Inserting an item means changing both.
    ComboBox_Tipos->addItems({u8("Todos os Tipo de Reclamação"), u8("Por Tipo de Reclamação"), u8("Uma Reclamação Específica")});
    // Both dependent combos get the same caption. That works because TiposChange shows at most one
    // of the two rows at a time.
    const auto painel = [&](const char *nome, QWidget *conteudo) {
        auto *p = new QWidget(this);
        p->setObjectName(QLatin1String(nome));
        auto *h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(conteudo);
        criterios()->addRow(u8("Qual Reclamação"), p);
        criterios()->setRowVisible(p, false);
        return p;
    };
    ComboBox_QualTipo = new QComboBox(this);
    ComboBox_QualTipo->setObjectName(u8("ComboBox_QualTipo"));
    Panel_QualTipo = painel("Panel_QualTipo", ComboBox_QualTipo);
    ComboBox_ReclamacaoEspecifica = new QComboBox(this);
    ComboBox_ReclamacaoEspecifica->setObjectName(u8("ComboBox_ReclamacaoEspecifica"));
    Panel_ReclamacaoEspecifica = painel("Panel_ReclamacaoEspecifica", ComboBox_ReclamacaoEspecifica);
    ComboBox_Cliente = lista("ComboBox_Cliente", "Cliente");
    ComboBox_Cliente->addItems({u8("Todos os Cliente"), u8("Um Cliente Específico")});
    Panel_QualCliente = new QWidget(this);
    Panel_QualCliente->setObjectName(u8("Panel_QualCliente"));
    auto *hc = new QHBoxLayout(Panel_QualCliente);
    hc->setContentsMargins(0, 0, 0, 0);
    Label_Cliente = new QLabel(Panel_QualCliente);
    Label_Cliente->setObjectName(u8("Label_Cliente"));
    Button_Cliente = new QPushButton(u8("..."), Panel_QualCliente);
    Button_Cliente->setObjectName(u8("Button_Cliente"));
    hc->addWidget(Label_Cliente, 1);
    hc->addWidget(Button_Cliente);
    criterios()->addRow(u8("Qual Cliente"), Panel_QualCliente);
    criterios()->setRowVisible(Panel_QualCliente, false);
    auto *periodo = new QWidget(this);
    auto *hp = new QHBoxLayout(periodo);
    hp->setContentsMargins(0, 0, 0, 0);
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    // The period starts 30 days back by the workstation's clock; the server's date read below
    // serves only the count of days.
    DateEdit_Inicial->setDate(QDate::currentDate().addDays(-30));
    hp->addWidget(DateEdit_Inicial);
    hp->addWidget(new QLabel(u8("Até"), periodo));
    hp->addWidget(DateEdit_Final);
    hp->addStretch();
    criterios()->addRow(u8("Reclamações no Período de"), periodo);
    dataDoServidor = m_licenca->appServer().call(u8("DataDoServidor")).toDate();
    // Connected only after the combos are filled: adding the first item to an empty QComboBox
    // moves its index from -1 to 0 and emits currentIndexChanged, which would run these slots
    // while the screen is still being built.
    connect(ComboBox_Tipos, &QComboBox::currentIndexChanged, this, &TForm_RelRecCliente::TiposChange);
    connect(ComboBox_Cliente, &QComboBox::currentIndexChanged, this, &TForm_RelRecCliente::ClienteChange);
    connect(Button_Cliente, &QPushButton::clicked, this, &TForm_RelRecCliente::ConsultaCliente);
}

// Shows the row of the chosen mode and reads its list from the server each time the mode is
// picked, so new types appear without reopening the screen. The combo is cleared first, or a
// second visit would list the items twice.
void TForm_RelRecCliente::TiposChange()
{
    const int modo = ComboBox_Tipos->currentIndex();
    // the row with its caption comes and goes
    criterios()->setRowVisible(Panel_QualTipo, modo == 1);
    criterios()->setRowVisible(Panel_ReclamacaoEspecifica, modo == 2);
    if (modo == 1) {
        ComboBox_QualTipo->clear();
        for (const data::Row &r :
             registers::consulta(m_licenca, u8("Select Distinct(ColetaOuCtrc) from ClienteTipoDeReclamacao Order By ColetaOuCtrc")).rows)
            ComboBox_QualTipo->addItem(r.value(0).toString().trimmed());
        ComboBox_QualTipo->setCurrentIndex(0);
    } else if (modo == 2) {
        ComboBox_ReclamacaoEspecifica->clear();
        // The code is put before the hyphen because filtros() takes the first three characters:
        // "012-ATRASO" gives "012". A code of another length would not survive that cut.
        for (const data::Row &r : registers::consulta(m_licenca, u8("Select CodigoDaReclamacao,DescricaoReclamacao from ClienteTipoDeReclamacao "
                                                                    "Order By DescricaoReclamacao"))
                                      .rows)
            ComboBox_ReclamacaoEspecifica->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
        ComboBox_ReclamacaoEspecifica->setCurrentIndex(0);
    }
}

// Choosing the single client opens the look-up at once; the "..." button repeats it. Going back to
// all clients only hides the row: cnpjDoCliente keeps its value, and filtros() ignores it while
// the index is not 1.
void TForm_RelRecCliente::ClienteChange()
{
    const bool um = ComboBox_Cliente->currentIndex() == 1;
    criterios()->setRowVisible(Panel_QualCliente, um);
    if (um)
        ConsultaCliente();
}

void TForm_RelRecCliente::ConsultaCliente()
{
    const QString cnpj = consultaCliente ? consultaCliente() : QString();
    // A cancelled look-up returns nothing and leaves the client chosen before in place.
    if (cnpj.trimmed().isEmpty())
        return;
    cnpjDoCliente = cnpj.trimmed();
    const data::DataPacket r = registers::consulta(m_licenca, QLatin1String(consultas::RazaoDoCliente), {data::Param{u8("P0"), cnpjDoCliente}});
    Label_Cliente->setText(r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed());
}

// Translates the visible choices into filter values. A member left empty adds no condition in
// consultasDeReclamacoes, so only the modes that are on are filled in.
FiltrosDeReclamacoes TForm_RelRecCliente::filtros() const
{
    FiltrosDeReclamacoes f;
    if (ComboBox_Filial->currentIndex() > 0)
        f.filial = ComboBox_Filial->currentText().left(2);
    // Kind and code exclude each other: the list of the mode not chosen may still hold items from
    // an earlier visit, and reading it would narrow the report unseen.
    if (ComboBox_Tipos->currentIndex() == 1)
        f.tipo = ComboBox_QualTipo->currentText().trimmed();
    else if (ComboBox_Tipos->currentIndex() == 2)
        f.codigo = ComboBox_ReclamacaoEspecifica->currentText().left(3);
    if (ComboBox_Cliente->currentIndex() == 1)
        f.cnpj = cnpjDoCliente;
    f.inicio = DateEdit_Inicial->date();
    f.fim = DateEdit_Final->date();
    return f;
}

// Returns nullopt when there is nothing to print, after telling the user; otherwise the finished
// document with detail and summary.
std::optional<print::PageDocument> TForm_RelRecCliente::MontaRelatorio()
{
    const FiltrosDeReclamacoes f = filtros();
    const ConsultasDeReclamacoes q = consultasDeReclamacoes(f);
    data::ClientDataSet detalhe, resumo;
    shell::preparaConsulta(detalhe, m_licenca, {q.detalhe, q.params});
    abreSobEspera(detalhe, u8("Aguarde! Pesquisando Reclamações"));
    // Checked before the summary is opened, which spares its query and a report made of headings
    // only.
    if (detalhe.isEmpty()) {
        semResultado(u8("Não há Registros para os Dados Informado!"));
        ComboBox_Filial->setFocus();
        return std::nullopt;
    }
    // The same parameter list serves both statements, since both carry the same conditions under
    // the same parameter names.
    shell::preparaConsulta(resumo, m_licenca, {q.resumo, q.params});
    abreSobEspera(resumo, u8("Aguarde! Pesquisando Reclamações"));
    QList<LinhaDeReclamacao> linhas;
    // The values are placed by position, so their order must follow the declaration of
    // LinhaDeReclamacao: seven texts, then the two dates. Swapping two texts would compile and
    // print in the wrong column.
    for (detalhe.first(); !detalhe.eof(); detalhe.next())
        linhas.append({campoDoRelatorio(detalhe, "FilialLancamento"), campoDoRelatorio(detalhe, "Sigla"), campoDoRelatorio(detalhe, "CodigoDaReclamacao"),
                       campoDoRelatorio(detalhe, "DescricaoReclamacao"), campoDoRelatorio(detalhe, "Controle"),
                       campoDoRelatorio(detalhe, "RazaoSocial"), campoDoRelatorio(detalhe, "Situacao"), dataDoRelatorio(detalhe, "Data"),
                       dataDoRelatorio(detalhe, "DataDaConclusao")});
    QList<ResumoDeReclamacao> porTipo;
    for (resumo.first(); !resumo.eof(); resumo.next())
        porTipo.append({campoDoRelatorio(resumo, "CodigoDaReclamacao"), campoDoRelatorio(resumo, "DescricaoReclamacao"),
                        resumo.fieldByName(u8("QtdeReclamacao"))->value().toInt()});
    // Two different dates go in: the server's one counts the days of open complaints, the
    // workstation's one is only printed in the page heading.
    return relatorioDeReclamacoes(linhas, porTipo, f.inicio, f.fim, dataDoServidor, QDate::currentDate());
}

} // namespace cv::service

/*
 * Finds vehicles by plate or driver name, lets the user mark them in a grid and prints a full
 * driver, owner and vehicle sheet for each marked one. A search fills a small list whose Marcada
 * column holds "SIM" or "NAO"; clicks, searches and full repaints of the window change that mark.
 * Printing collects the marked plates, runs the large query of SqlDaFicha once per plate and hands
 * each result to MontaFicha, which draws it at fixed page positions. The drawing code finds its
 * values by column name, so the aliases in that query and the names used in drawing have to stay
 * in step.
 */
#include "registers/FichaMotorista.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/RegrasFrota.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QComboBox>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using data::ClientDataSet;

namespace {

// M.Nome is selected a second time as Marcada only to give the list a text column to write marks
// into; AbreLista overwrites it in every row. There is one row per vehicle, so a driver with three
// vehicles appears three times. The text ends in "where ", so a condition must follow.
const QString kBaseDaLista = QStringLiteral(
    "Select M.CnpjCpf,V.Placa,M.Nome, M.Nome Marcada from Veiculo V left join MotoristaProprietario M on (M.CnpjCpf=V.Motorista) where ");

// Reads one packet row by name.
struct Linha {
    const data::DataPacket &p;
    const data::Row &r;
    // A name that is not in the packet gives a null QVariant and raises no error, so a misspelt or
    // removed alias shows up only as a missing value on the sheet.
    QVariant valor(const char *campo) const
    {
        const int i = p.indexOf(QString::fromLatin1(campo));
        return i < 0 ? QVariant() : r.value(i);
    }
    // Dates are printed without their time: 5 March 2024 14:30 becomes "05/03/2024", and an
    // invalid date becomes an empty string. Other types go through displayText and are trimmed.
    QString operator()(const char *campo) const
    {
        const QVariant v = valor(campo);
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        return print::displayText(v).trimmed();
    }
};

// Joins the non-blank parts with single spaces, so {"RUA", " ", "CENTRAL ", "10"} gives "RUA
// CENTRAL 10" with no gap for the missing part.
QString junta(std::initializer_list<QString> partes)
{
    QStringList l;
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            l << p.trimmed();
    return l.join(u' ');
}

// The mark column shows a check box, checked when the row is "SIM".
class Marcador : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws in two passes: first the ordinary cell with its text removed, which keeps the
    // selection background, then the check box on top. The cleared text is only in the local copy,
    // so the mark is read from the index again.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem fundo = option;
        initStyleOption(&fundo, index);
        fundo.text.clear();
        const QWidget *w = option.widget;
        QStyle *estilo = w ? w->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &fundo, p, w);
        QStyleOptionButton caixa;
        const int lado = estilo->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
        // Centres the box in the cell: with a centre at x 20 and an indicator 16 wide, it starts
        // at 12.
        caixa.rect = QRect(option.rect.center().x() - lado / 2, option.rect.center().y() - lado / 2, lado, lado);
        caixa.state = QStyle::State_Enabled
                      | (index.data().toString().trimmed() == QLatin1String("SIM") ? QStyle::State_On : QStyle::State_Off);
        estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, p, w);
    }
};

// Draws titles and labelled values on the canvas it refers to, which must outlive it. x0 10 plus
// largura 190 puts the right edge at 200, the same edge the photo box reaches.
class Folha {
public:
    explicit Folha(print::Canvas &c) : m_c(c) {}
    static constexpr double x0 = 10, largura = 190;

    void titulo(double y, const QString &texto)
    {
        m_c.rect(QRectF(x0, y, largura, 5), 0.2, QColor(225, 225, 225));
        m_c.setFont({QStringLiteral("Arial"), 9, true});
        m_c.textIn(QRectF(x0 + 1, y + 0.3, largura - 2, 4.5), texto, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Label and value together always take 95, however wide the label is. From x 10 with a label
    // of 34, the value starts at 44, is 61 wide and ends at 105, exactly where the right-hand
    // column begins; from 105 a field ends at 200. A wider label therefore takes room from the
    // value and never shifts the next column.
    void campo(double x, double y, const QString &rotulo, const QString &valor, double larguraRotulo = 34)
    {
        m_c.setFont({QStringLiteral("Arial"), 7, true});
        m_c.textIn(QRectF(x, y, larguraRotulo, 4.5), rotulo, Qt::AlignLeft | Qt::AlignVCenter);
        m_c.setFont({QStringLiteral("Arial"), 8});
        m_c.textIn(QRectF(x + larguraRotulo, y, 95 - larguraRotulo, 4.5), valor, Qt::AlignLeft | Qt::AlignVCenter);
    }

private:
    print::Canvas &m_c;
};

// The "diverse information" block, for the driver (suffix "") or the owner ("P").
void diversos(Folha &f, double x, double y, const Linha &l, bool proprietario)
{
    // Chooses between two aliases of the same column, one from the driver's join and one from the
    // owner's. Both names are written out because the suffix is not used for every column of the
    // query.
    const auto c = [&](const char *campo, const char *campoP) { return l(proprietario ? campoP : campo); };
    // With "SIM" and a quantity of 2 this prints "SIM 2 X".
    f.campo(x, y, QStringLiteral("ENVOLVEU EM ACIDENTE?"), junta({c("Acidente", "AcidenteP"), c("AcidenteQuantidade", "AcidenteQuantidadeP") + QStringLiteral(" X")}), 40);
    f.campo(x, y + 4.5, QStringLiteral("JÁ FOI ASSALTADO?"), junta({c("Assalto", "AssaltoP"), c("AssaltoQuantidade", "AssaltoQuantidadeP") + QStringLiteral(" X")}), 40);
    f.campo(x, y + 9, QStringLiteral("RECOLHE SEST/SENAT"), junta({c("SestSenatRecolhe", "SestSenatRecolheP"), c("SestSenatAliquota", "SestSenatAliquotaP")}), 40);
    f.campo(x, y + 13.5, QStringLiteral("RECOLHE ISS?"), junta({c("ISSRecolhe", "ISSRecolheP"), c("ISSAliquota", "ISSAliquotaP") + u'%'}), 40);
    f.campo(x, y + 18, QStringLiteral("RECOLHE IRRF?"), c("IRRFRecolhe", "IRRFRecolheP"), 40);
    f.campo(x, y + 22.5, QStringLiteral("RECOLHE INSS?"), junta({c("INSSRecolhe", "INSSRecolheP"), c("INSS", "INSSP") + u'%'}), 40);
    f.campo(x, y + 27, QStringLiteral("DEPENDENTES"), c("Dependentes", "DependentesP"), 40);
}

// Draws the bank account of the driver or of the owner. It is one row shorter than the block
// beside it, so diversos sets the height of the section.
void banco(Folha &f, double x, double y, const Linha &l, bool proprietario, const std::function<QString(const QString &)> &nomeDoBanco)
{
    const auto c = [&](const char *campo, const char *campoP) { return l(proprietario ? campoP : campo); };
    const QString codigo = c("ContaBanco", "ContaBancoP");
    // The name lookup is skipped for an empty code, which saves a call to the server for people
    // without an account.
    f.campo(x, y, QStringLiteral("BANCO"), junta({codigo, codigo.isEmpty() ? QString() : nomeDoBanco(codigo)}));
    f.campo(x, y + 4.5, QStringLiteral("AGÊNCIA"), c("ContaAgencia", "ContaAgenciaP"));
    f.campo(x, y + 9, QStringLiteral("CONTA CORRENTE"), c("ContaNumero", "ContaNumeroP"));
    f.campo(x, y + 13.5, QStringLiteral("TIPO DE CONTA"), c("ContaTipo", "ContaTipoP"));
    f.campo(x, y + 18, QStringLiteral("TITULAR"), c("ContaTitular", "ContaTitularP"));
    f.campo(x, y + 22.5, QStringLiteral("ACEITA CRÉDITO EM CONTA"), c("AceitaCreditoEmConta", "AceitaCreditoEmContaP"), 40);
}

// Draws one sheet on the current page, from top to bottom, with y carrying the position from
// section to section. The titles fall at 82, 116, 155 and 222, and the last row, RENAVAM, ends at
// 264. Each step of y is the height of the block before it, so adding a row means raising the step
// that follows and shifting everything below.
void desenhaFicha(print::Canvas &c, const Linha &l, const CabecalhoDaFicha &cab, const std::function<QString(const QString &)> &nomeDoBanco)
{
    Folha f(c);
    const double x0 = Folha::x0, meio = 105;
    c.setFont({QStringLiteral("Arial"), 11, true});
    c.textIn(QRectF(x0, 10, 150, 5), cab.razaoSocial.trimmed());
    c.setFont({QStringLiteral("Arial"), 8});
    c.textIn(QRectF(x0, 15, 150, 4), cab.endereco);
    c.textIn(QRectF(x0, 19, 150, 4), cab.cidadeUf);
    c.textIn(QRectF(150, 10, 50, 4), cab.data.toString(QStringLiteral("dd/MM/yyyy")), Qt::AlignRight | Qt::AlignTop);
    c.setFont({QStringLiteral("Arial"), 13, true});
    c.textIn(QRectF(x0, 24, 190, 6), QStringLiteral("FICHA DE MOTORISTA & VEÍCULO"), Qt::AlignHCenter | Qt::AlignTop);
    c.line(x0, 31, x0 + 190, 31, 0.4);

    // Driver identity beside the photo.
    double y = 34;
    const QRectF foto(160, y, 40, 45);
    c.rect(foto);
    QImage imagem;
    const QByteArray bytes = l.valor("Foto").toByteArray();
    // An empty Foto and bytes that cannot be decoded both leave the image null, and the
    // placeholder text is drawn in its place.
    if (!bytes.isEmpty())
        imagem.loadFromData(bytes);
    if (!imagem.isNull()) {
        c.image(foto.adjusted(0.5, 0.5, -0.5, -0.5), imagem, print::ImageFit::Zoom);
    } else {
        c.setFont({QStringLiteral("Arial"), 10, true});
        c.textIn(foto, QStringLiteral("F O T O"), Qt::AlignCenter);
    }
    f.campo(x0, y, QStringLiteral("CPF"), l("CnpjCpf"), 30);
    f.campo(x0, y + 5, QStringLiteral("MOTORISTA"), l("Nome"), 30);
    f.campo(x0, y + 10, QStringLiteral("ENDEREÇO"), junta({l("TipoDeEndereco"), l("Endereco"), l("Numero")}), 30);
    f.campo(x0, y + 15, QStringLiteral("CIDADE"), junta({l("CidadeMotorista"), l("UfMotorista")}), 30);
    f.campo(x0, y + 20, QStringLiteral("BAIRRO"), l("Bairro"), 30);
    f.campo(x0, y + 25, QStringLiteral("CEP"), l("Cep"), 30);
    f.campo(x0, y + 30, QStringLiteral("MOTORISTA ATIVO"), l("Ativo"), 30);

    y = 82;
    f.titulo(y, QStringLiteral("DADOS DO MOTORISTA"));
    y += 6;
    f.campo(x0, y, QStringLiteral("MOTORISTA/PROPRIETÁRIO"), l("ProprietarioMotoristaAmbos"), 40);
    f.campo(meio, y, QStringLiteral("TELEONE RESIDENCIAL"), l("Telefone"), 36);
    f.campo(x0, y + 4.5, QStringLiteral("TELEONE CELULAR"), junta({l("Celular"), l("FoneM1"), l("FoneM2")}), 40);
    f.campo(meio, y + 4.5, QStringLiteral("RÁDIO NEXTEL"), l("Nextel"), 36);
    f.campo(x0, y + 9, QStringLiteral("R.G."), junta({l("RgMotorista"), QStringLiteral("ORG.EMISSOR"), l("RgOrgaoEmissor"), QStringLiteral("UF"), l("RgUf")}), 40);
    f.campo(meio, y + 9, QStringLiteral("PIS"), l("PIS"), 36);
    f.campo(x0, y + 13.5, QStringLiteral("CNH"), junta({l("Cnh"), QStringLiteral("CATEGORIA"), l("CnhCategoria")}), 40);
    f.campo(meio, y + 13.5, QStringLiteral("EMISSÃO CNH"), junta({l("CnhEmissao"), QStringLiteral("VALIDADE"), l("ValidadeDaCnh")}), 36);
    f.campo(x0, y + 18, QStringLiteral("NOME DO PAI"), l("FiliacaoPai"), 40);
    f.campo(meio, y + 18, QStringLiteral("NOME DO MÃE"), l("FiliacaoMae"), 36);
    f.campo(x0, y + 22.5, QStringLiteral("MOT.APOSENTADO?"), l("Aposentado"), 40);

    y += 28;
    // Both headings are one string; the run of spaces pushes the second over the right-hand
    // column, so changing the text or the title font moves it.
    f.titulo(y, QStringLiteral("INFORMAÇÕES BANCÁRIA                                                                    INFORMAÇÕES DIVERSAS"));
    y += 6;
    // The driver's two blocks share the same y, bank on the left and diverse information on the
    // right. The owner's section below repeats the pair with true.
    banco(f, x0, y, l, false, nomeDoBanco);
    diversos(f, meio, y, l, false);

    y += 33;
    f.titulo(y, QStringLiteral("DADOS DO PROPRIETÁRIO"));
    y += 6;
    f.campo(x0, y, QStringLiteral("CNPJ/CPF-NOME"), junta({l("CnpjCpfP"), l("NomeP")}), 30);
    f.campo(x0, y + 4.5, QStringLiteral("ENDEREÇO"), junta({l("TipoDeEnderecoP"), l("EnderecoP"), l("NumeroP")}), 30);
    f.campo(x0, y + 9, QStringLiteral("BAIRRO/CIDADE/UF"), junta({l("BairroP"), l("CidadeProprietario"), l("UfProprietario")}), 30);
    f.campo(meio, y + 9, QStringLiteral("CEP"), l("CepP"), 36);
    f.campo(x0, y + 13.5, QStringLiteral("TELEFONES"), junta({l("TelefoneP"), l("CelularP"), l("FoneP1"), l("FoneP2")}), 30);
    f.campo(meio, y + 13.5, QStringLiteral("RÁDIO NEXTEL"), l("NextelP"), 36);
    f.campo(x0, y + 18, QStringLiteral("R.G."), junta({l("RgProprietario"), QStringLiteral("ORG.EMISSOR"), l("RgOrgaoEmissorP"), QStringLiteral("UF"), l("RgUfP")}), 30);
    f.campo(meio, y + 18, QStringLiteral("PIS"), l("PISP"), 36);
    f.campo(x0, y + 22.5, QStringLiteral("CNH"), junta({l("CnhP"), QStringLiteral("CATEGORIA"), l("CnhCategoriaP")}), 30);
    f.campo(meio, y + 22.5, QStringLiteral("VALIDADE CNH"), l("ValidadeDaCnhP"), 36);
    y += 28;
    banco(f, x0, y, l, true, nomeDoBanco);
    diversos(f, meio, y, l, true);

    y += 33;
    f.titulo(y, QStringLiteral("DADOS DO VEÍCULO"));
    y += 6;
    f.campo(x0, y, QStringLiteral("PLACA"), l("Placa"), 30);
    f.campo(meio, y, QStringLiteral("CHASSI"), l("Chassi"), 36);
    f.campo(x0, y + 4.5, QStringLiteral("MARCA"), junta({l("Marca"), l("DescricaoMarca")}), 30);
    f.campo(meio, y + 4.5, QStringLiteral("CAPACIDADE CUBICA"), l("CapacidadeCubica"), 36);
    f.campo(x0, y + 9, QStringLiteral("TIPO"), junta({l("Tipo"), l("DescricaoTipo")}), 30);
    f.campo(meio, y + 9, QStringLiteral("CIDADE REG. VEÍCULO"), l("CidadeVeiculo"), 36);
    f.campo(x0, y + 13.5, QStringLiteral("ANO"), l("Ano"), 30);
    f.campo(meio, y + 13.5, QStringLiteral("UF REG. VEÍCULO"), l("UfVeiculo"), 36);
    f.campo(x0, y + 18, QStringLiteral("COR"), l("Cor"), 30);
    f.campo(meio, y + 18, QStringLiteral("VEÍCULO ATIVO"), l("VeiculoAtivo"), 36);
    f.campo(x0, y + 22.5, QStringLiteral("VALIDADE DOCUMENTO"), l("VencimentoDocumento"), 30);
    f.campo(meio, y + 22.5, QStringLiteral("REGISTRO"), l("Registro"), 36);
    f.campo(x0, y + 27, QStringLiteral("CERTIFICADO"), l("Certificado"), 30);
    f.campo(x0, y + 31.5, QStringLiteral("RENAVAM"), l("Renavam"), 30);
}

} // namespace

// Reads one vehicle with its driver and owner. MotoristaProprietario is joined twice, as M and P,
// so shared column names need an alias each: Cidade comes back as CidadeVeiculo, CidadeMotorista
// and CidadeProprietario. The left joins keep the vehicle in the result when its driver, owner,
// type or brand is missing; those columns are then null.
QString SqlDaFicha()
{
    return QStringLiteral(
        "Select V.Placa, V.Marca, V.Tipo, V.Proprietario, V.Motorista, V.Cadastro CadastroVeiculo, V.Ano, V.Cor, V.Certificado, V.Registro, "
        "V.Renavam, V.Chassi, V.Cidade CidadeVeiculo, V.Uf UfVeiculo, V.CapacidadeCubica, V.VencimentoDocumento, V.EntregaColeta, "
        "V.FilialEntregaColeta, V.VeiculoAtivo, V.TitularRPA, V.CategoriasDeCNHPermitidas, V.ProprioParticular, V.QuatidadeDeEixos, "
        "V.SituacaoGeralDoVeiculo, V.FormaDeRecebimento, V.Rastreado, V.UltimaAlteracao UltimaAlteracaoVeiculo, V.Usuario UsuarioVeiculo, "
        "V.SenhaWap, V.SeguroMinimo, V.FreteMinimo, V.Disponivel, V.CapacidadeEmKg, "
        "M.CnpjCpf, M.ProprietarioMotoristaAmbos, M.Cadastro CadastroMotorista, M.Nome, M.TipoDeEndereco, M.Endereco, M.Numero, M.Bairro, "
        "M.Cidade CidadeMotorista, M.Uf UfMotorista, M.Cep, M.Telefone, M.Celular, M.Fone1 FoneM1, M.Fone2 FoneM2, M.Nextel, M.Cnh, "
        "M.CnhCategoria, M.ValidadeDaCnh, M.CnhEmissao, M.Ativo, M.Rg RgMotorista, M.RgOrgaoEmissor, M.RgUf, M.IE, M.Antt, M.PIS, "
        "M.Dependentes, M.Aposentado, M.Acidente, M.AcidenteQuantidade, M.Assalto, M.AssaltoQuantidade, M.INSS, M.INSSRecolhe, "
        "M.SestSenatRecolhe, M.IRRFRecolhe, M.ISSRecolhe, M.SestSenatAliquota, M.ISSAliquota, M.ContaBanco, M.ContaAgencia, M.ContaNumero, "
        "M.ContaTipo, M.AceitaCreditoEmConta, M.ContaTitular, M.FiliacaoPai, M.FiliacaoMae, M.Foto, M.UltimaAlteracao UltimaAlteracaoMotorista, "
        "M.Usuario UsuarioMotorista, VM.Descricao DescricaoMarca, VT.Descricao DescricaoTipo, "
        "P.CnpjCpf CnpjCpfP, P.Nome NomeP, P.TipoDeEndereco TipoDeEnderecoP, P.Endereco EnderecoP, P.Numero NumeroP, P.Bairro BairroP, "
        "P.Cidade CidadeProprietario, P.Uf UfProprietario, P.Cep CepP, P.Telefone TelefoneP, P.Celular CelularP, P.Fone1 FoneP1, "
        "P.Fone2 FoneP2, P.Nextel NextelP, P.Rg RgProprietario, P.RgOrgaoEmissor RgOrgaoEmissorP, P.RgUf RgUfP, P.PIS PISP, P.Cnh CnhP, "
        "P.CnhCategoria CnhCategoriaP, P.ValidadeDaCnh ValidadeDaCnhP, P.ContaBanco ContaBancoP, P.ContaAgencia ContaAgenciaP, "
        "P.ContaNumero ContaNumeroP, P.ContaTipo ContaTipoP, P.ContaTitular ContaTitularP, P.AceitaCreditoEmConta AceitaCreditoEmContaP, "
        "P.Acidente AcidenteP, P.AcidenteQuantidade AcidenteQuantidadeP, P.Assalto AssaltoP, P.AssaltoQuantidade AssaltoQuantidadeP, "
        "P.SestSenatRecolhe SestSenatRecolheP, P.SestSenatAliquota SestSenatAliquotaP, P.ISSRecolhe ISSRecolheP, P.ISSAliquota ISSAliquotaP, "
        "P.IRRFRecolhe IRRFRecolheP, P.INSSRecolhe INSSRecolheP, P.INSS INSSP, P.Dependentes DependentesP, P.Ativo AtivoP, P.Antt AnttP, "
        "P.Cadastro CadastroProprietario, P.UltimaAlteracao UltimaAlteracaoProprietario, P.Usuario UsuarioProprietario "
        "from Veiculo V left join MotoristaProprietario M on (M.CnpjCpf=V.Motorista) left join MotoristaProprietario P on "
        "(P.CnpjCpf=V.Proprietario) left join VeiculoTipo VT on (VT.Tipo=V.Tipo) left join VeiculoMarca VM on (VM.Marca=V.Marca) "
        "where V.Placa=:Placa");
}

// Draws one page for each row of the packet. The bank lookup is passed in as a function, so the
// layout itself needs no connection.
print::PageDocument MontaFicha(const data::DataPacket &ficha, const CabecalhoDaFicha &cabecalho,
                               const std::function<QString(const QString &)> &nomeDoBanco)
{
    print::PageSetup setup = print::PageSetup::a4();
    setup.title = QStringLiteral("Ficha Completa de Motorista & Veículo");
    return print::drawPages(setup, [&](print::Canvas &c) {
        for (int i = 0; i < ficha.rows.size(); ++i) {
            // The first row uses the page that is already open; asking for a new one there would
            // put a blank sheet in front.
            if (i > 0)
                c.newPage();
            desenhaFicha(c, Linha{ficha, ficha.rows[i]}, cabecalho, nomeDoBanco);
        }
    });
}

TForm_FichaMotorista::TForm_FichaMotorista(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(conexao(operacional, Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_FichaMotorista"));
    setWindowTitle(QStringLiteral("Ficha de Motorista"));
    // Closing the window deletes it, so it must be created with new and no pointer to it may be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_MiniFicha = new ClientDataSet(this);
    ClientDataSet_MiniFicha->setObjectName(QStringLiteral("ClientDataSet_MiniFicha"));
    ClientDataSet_MiniFicha->setRemoteServer(m_operacional);
    ClientDataSet_MiniFicha->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_Pesquisa = new QComboBox;
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    ComboBox_Pesquisa->addItems({QStringLiteral("Placa do Veículo"), QStringLiteral("Motorista")});
    // Searching by driver is the initial choice. PesquisaClick tests for index 0, the plate, so
    // the order of the two items matters.
    ComboBox_Pesquisa->setCurrentIndex(1);
    linha->addWidget(ComboBox_Pesquisa);
    Edit_Pesquisa = new ui::MaskEdit;
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    Edit_Pesquisa->setUpperCase(true);
    linha->addWidget(Edit_Pesquisa, 1);
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    linha->addWidget(pesquisar);
    BitBtn_Imprimir = new QPushButton(QStringLiteral("Imprimir Ficha"));
    BitBtn_Imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    linha->addWidget(BitBtn_Imprimir);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    linha->addWidget(fechar);
    raiz->addLayout(linha);
    DBGrid_MiniFicha = shell::CriaGradeConsulta(this, ClientDataSet_MiniFicha,
                                                {{QStringLiteral("Marcada"), QStringLiteral("X"), 40, {}},
                                                 {QStringLiteral("CnpjCpf"), QStringLiteral("CnpjCpf"), 130, {}},
                                                 {QStringLiteral("Placa"), QStringLiteral("Placa"), 90, {}},
                                                 {QStringLiteral("Nome"), QStringLiteral("Nome"), 300, {}}},
                                                QStringLiteral("DBGrid_MiniFicha"));
    // Column 0 is Marcada; the click handler below tests for the same index.
    DBGrid_MiniFicha->setItemDelegateForColumn(0, new Marcador(DBGrid_MiniFicha));
    raiz->addWidget(DBGrid_MiniFicha, 1);
    connect(pesquisar, &QPushButton::clicked, this, &TForm_FichaMotorista::PesquisaClick);
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, &TForm_FichaMotorista::PesquisaClick);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_FichaMotorista::ImprimirClick);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, [this](int i) {
        Edit_Pesquisa->setEditMask(QString());
        Edit_Pesquisa->setMaxLength(i == 0 ? 8 : 60);
    });
    // A single click toggles the mark only in the mark column; clicks in the other columns just
    // move the cursor.
    connect(DBGrid_MiniFicha, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            MarcaClick();
    });
    connect(DBGrid_MiniFicha, &QTableView::doubleClicked, this, [this] {
        if (ClientDataSet_MiniFicha->active() && !ClientDataSet_MiniFicha->isEmpty())
            ImprimirClick();
    });
    resize(700, 420);
}

namespace {
// Writes the mark into the row under the cursor, so the caller has to position the dataset and
// make sure it has a row. Each call is a complete edit and post and leaves no row in edit mode.
void marca(ClientDataSet *ds, const QString &valor)
{
    ds->edit();
    ds->fieldByName(QStringLiteral("Marcada"))->setValue(valor);
    ds->post();
}
} // namespace

// Reopens the list with a new condition, in which parametro must be the name used after the colon.
// When rows are found, the first one ends up current and marked. A vehicle without a driver has
// null CnpjCpf and Nome, which is why the required flags are lifted before the first mark is
// posted.
void TForm_FichaMotorista::AbreLista(const QString &condicao, const QString &parametro, const QString &valor)
{
    ClientDataSet *ds = ClientDataSet_MiniFicha;
    ds->close();
    ds->params().clear();
    ds->setCommandText(kBaseDaLista + condicao);
    ds->setParam(parametro, valor);
    const bool achou = shell::AbreComEspera(*ds, QString());
    if (!achou) {
        // The message is shown only when the query ran and came back empty; if the dataset did not
        // open, only the focus returns to the text.
        if (ds->active())
            ui::showMessage(QStringLiteral("Nenhum Registro foi encontrado para esta pesquisa"));
        Edit_Pesquisa->setFocus();
        return;
    }
    // the list is only marked here, never sent back
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->field(i)->setRequired(false);
    // every row starts unmarked but the one under the cursor
    for (ds->first(); !ds->eof(); ds->next())
        marca(ds, QStringLiteral("NAO"));
    // The loop leaves the cursor at the end, so it has to go back before the one "SIM" is written.
    ds->first();
    marca(ds, QStringLiteral("SIM"));
}

void TForm_FichaMotorista::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // a control repainting itself is not the screen being painted: that stays inside the margins
    if (event->rect() != rect())
        return;
    ClientDataSet *ds = ClientDataSet_MiniFicha;
    // A repaint of the whole window marks the row under the cursor if it is not marked yet. The
    // test for "SIM" also ends the cycle: the write may cause another repaint, but that one finds
    // the mark in place and writes nothing. The isEditing test keeps this out of an edit that is
    // already open.
    if (ds->active() && !ds->isEmpty() && !ds->isEditing() && texto(ds, "Marcada") != QLatin1String("SIM"))
        marca(ds, QStringLiteral("SIM"));
}

// A blank text does nothing and keeps the current list. The plate is compared for equality after
// NormalizaPlaca, while the name matches from its beginning: "JOSE" is sent as "JOSE%". A vehicle
// without a driver can be found by plate but not by name, since a null M.Nome never satisfies
// Like.
void TForm_FichaMotorista::PesquisaClick()
{
    const QString t = Edit_Pesquisa->text().trimmed();
    if (t.isEmpty())
        return;
    if (ComboBox_Pesquisa->currentIndex() == 0)
        AbreLista(QStringLiteral("V.Placa     =    :Parametro"), QStringLiteral("Parametro"), NormalizaPlaca(t));
    else
        AbreLista(QStringLiteral("M.Nome      Like :Parametro") + QLatin1String(shell::ClausulaEscape), QStringLiteral("Parametro"),
                  shell::EscapaLike(t) + u'%');
}

void TForm_FichaMotorista::MarcaClick()
{
    ClientDataSet *ds = ClientDataSet_MiniFicha;
    if (!ds->active() || ds->isEmpty())
        return;
    // Anything other than "SIM" counts as unmarked and becomes "SIM". Other rows keep their marks,
    // so several sheets can be chosen for one print run.
    marca(ds, texto(ds, "Marcada") == QLatin1String("SIM") ? QStringLiteral("NAO") : QStringLiteral("SIM"));
}

// Prints the marked sheets and not merely the current row. The plates are collected first, by row
// index, so the cursor of the list is not stepped along while reading.
void TForm_FichaMotorista::ImprimirClick()
{
    ClientDataSet *ds = ClientDataSet_MiniFicha;
    QStringList placas;
    if (ds->active())
        for (int i = 0; i < ds->recordCount(); ++i) {
            const data::Field *m = ds->fieldByName(QStringLiteral("Marcada"));
            if (ds->valueAt(i, m).toString().trimmed() == QLatin1String("SIM"))
                placas << ds->valueAt(i, ds->fieldByName(QStringLiteral("Placa"))).toString();
        }
    if (placas.isEmpty()) {
        ui::showMessage(QStringLiteral("Não foi marcado nenhuma ficha para impressão..."));
        return;
    }
    const shell::TConfig &cfg = shell::Config();
    // The heading is built once and shared by all sheets of the run. It starts with this
    // computer's date, which stays in place if the server's date cannot be read, so a failure
    // there does not stop the printing.
    CabecalhoDaFicha cab{cfg.RazaoSocial, junta({cfg.TipoDeEndereco, cfg.Endereco, cfg.Numero}), junta({cfg.Cidade, cfg.Uf}), QDate::currentDate()};
    try {
        cab.data = DataDoServidor(m_operacional);
    } catch (const std::exception &) {
    }
    const auto nomeDoBanco = [this](const QString &codigo) { return NomeDoBanco(m_operacional, codigo); };
    for (const QString &placa : placas) {
        const data::DataPacket ficha = consulta(m_operacional, SqlDaFicha(), {data::Param{QStringLiteral("Placa"), placa}});
        // The vehicle may have gone since the list was read. The run ends at the first plate
        // without a row; sheets already sent to the printer stay printed.
        if (ficha.rows.isEmpty()) {
            ui::showMessage(QStringLiteral("Ficha não Localizada..."));
            return;
        }
        const print::PageDocument doc = MontaFicha(ficha, cab, nomeDoBanco);
        // One marked plate opens a preview; with two or more, each sheet goes straight to printing
        // as a document of its own, so the user does not have to close a preview for every
        // vehicle.
        if (placas.size() == 1)
            print::previewPages(doc);
        else
            print::printPages(doc);
    }
}

} // namespace cv::registers

/*
 * Runs one export from its selection to its closing message and holds the files being written.
 * executa() takes the steps of Passos in a fixed order: selection, writing, the question of
 * cancelling, commit, closing message. The writing step calls back into arquivo(), linha() and
 * passo(), which share the list of open writers, their paths and the position. Errors travel as
 * exceptions from those calls up to executa(), which turns the kinds it catches into one message
 * and the result Falhou.
 */
#include "exports/frame/ExecucaoDaExportacao.h"

#include "platform/data/Provider.h"
#include "platform/text/FixedWidth.h"
#include "platform/ui/MessageSink.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cv::exports::frame {

namespace {

// The wait window closes whatever the selection does.
struct EsperaNoEscopo {
    EsperaNoEscopo(ExecucaoDaExportacao &e, const QString &texto) : m_e(e)
    {
        // Either hook may be left empty, and calling an empty std::function throws.
        if (m_e.mostraEspera)
            m_e.mostraEspera(texto);
    }
    ~EsperaNoEscopo()
    {
        // This also runs while an exception unwinds, and a destructor that throws ends the
        // program, so the hook must not throw.
        if (m_e.fechaEspera)
            m_e.fechaEspera();
    }
    ExecucaoDaExportacao &m_e;
};

} // namespace

ExecucaoDaExportacao::ExecucaoDaExportacao()
    : mostraEspera([](const QString &t) { shell::MostraProcessa(t); }), fechaEspera([] { shell::FechaProcessa(); })
{
}

ExecucaoDaExportacao::~ExecucaoDaExportacao() = default;

void ExecucaoDaExportacao::mudaPara(Estado e)
{
    // Stored before the call, so a listener that asks estado() already gets the new state.
    m_estado = e;
    if (aoMudarDeEstado)
        aoMudarDeEstado(e);
}

ExecucaoDaExportacao::Resultado ExecucaoDaExportacao::executa(const Passos &passos)
{
    // passo() processes events, so a click can bring a second call here while the first is still
    // on the stack; it is turned away before it clears the first run's writers.
    if (m_estado == Estado::Executando)
        return Resultado::Falhou;
    m_falha.clear();
    m_arquivos.clear();
    m_caminhos.clear();
    m_posicao = 0;
    mudaPara(Estado::Executando);
    try {
        int linhas = 0;
        {
            // The inner block ends the wait window before a message box can open over it.
            EsperaNoEscopo espera(*this, passos.espera);
            // Without a selection step the count is 1, so the run goes on to the writing.
            linhas = passos.seleciona ? passos.seleciona() : 1;
        }
        if (linhas <= 0) {
            mudaPara(Estado::Ocioso);
            ui::messageBox(passos.semMovimento, {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return Resultado::SemMovimento;
        }
        progresso(linhas);
        if (passos.escreve)
            passos.escreve(*this);
        if (passos.cancelado && passos.cancelado()) {
            m_arquivos.clear();
            mudaPara(Estado::Ocioso);
            return Resultado::Cancelado;
        }
        for (size_t i = 0; i < m_arquivos.size(); ++i)
            if (!m_arquivos[i]->commit())
                throw ErroDaExportacao(QString::fromUtf8("O arquivo %1 não foi gravado: %2").arg(m_caminhos[int(i)], m_arquivos[i]->error()));
        m_arquivos.clear();
    } catch (const ErroDaExportacao &e) {
        m_falha = e.mensagem;
    } catch (const data::RemoteError &e) {
        m_falha = e.message();
    } catch (const text::FixedWidthError &e) {
        m_falha = QString::fromUtf8("O arquivo não foi gravado: %1").arg(QString::fromStdString(e.what()));
    } catch (const shell::ErroDeConversao &e) {
        m_falha = QString::fromUtf8("O arquivo não foi gravado: %1").arg(QString::fromStdString(e.what()));
    }
    if (!m_falha.isEmpty()) {
        // nothing of the run reaches the disk: the writers go without their commit
        m_arquivos.clear();
        mudaPara(Estado::Ocioso);
        ui::messageBox(m_falha, {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return Resultado::Falhou;
    }
    mudaPara(Estado::Concluido);
    if (passos.mensagemFinal)
        ui::messageBox(passos.mensagemFinal(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
    return Resultado::Gerado;
}

int ExecucaoDaExportacao::arquivo(const QString &caminho, bool criaPasta, const text::TextFileOptions &opcoes)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    // A path that ends in a separator, such as "saida/", has an empty file name and is refused
    // like a blank one.
    if (caminho.trimmed().isEmpty() || QFileInfo(caminho).fileName().isEmpty())
        throw ErroDaExportacao(QString::fromUtf8("Informe o nome do arquivo a gerar"));
    if (!QDir(pasta).exists()) {
        if (!criaPasta)
            throw ErroDaExportacao(QString::fromUtf8("A pasta %1 não existe").arg(QDir::toNativeSeparators(pasta)));
        if (!QDir().mkpath(pasta))
            throw ErroDaExportacao(QString::fromUtf8("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(pasta)));
    }
    // The two lists grow together, so one index finds both the writer and its path; the first file
    // of a run gets 0.
    m_arquivos.push_back(std::make_unique<text::TextFileWriter>(caminho, opcoes));
    m_caminhos << caminho;
    return int(m_arquivos.size()) - 1;
}

void ExecucaoDaExportacao::linha(int arquivo, QStringView texto)
{
    text::TextFileWriter &w = *m_arquivos.at(size_t(arquivo));
    if (!w.writeLine(texto))
        throw ErroDaExportacao(QString::fromUtf8("O arquivo %1 não foi gravado: %2").arg(m_caminhos[arquivo], w.error()));
}

// Usable during the writing only: executa() drops the writers before it calls mensagemFinal, so a
// closing message needs its counts taken earlier.
int ExecucaoDaExportacao::linhasEscritas(int arquivo) const { return m_arquivos.at(size_t(arquivo))->linesWritten(); }

void ExecucaoDaExportacao::seleciona(const QString &espera, const std::function<void()> &abre)
{
    EsperaNoEscopo e(*this, espera);
    abre();
}

// executa() calls this with the selection's row count before the writing; a writing step may call
// it again to count another set of rows from 0.
void ExecucaoDaExportacao::progresso(int maximo)
{
    m_posicao = 0;
    if (aoComecarProgresso)
        aoComecarProgresso(maximo);
}

void ExecucaoDaExportacao::passo()
{
    ++m_posicao;
    if (aoAvancar)
        aoAvancar(m_posicao);
    // This repaints the bar, but it also delivers clicks and close requests in the middle of the
    // writing, so the screen has to refuse what may not happen during a run.
    QCoreApplication::processEvents();
}

} // namespace cv::exports::frame
